// The demo world's line-up rules: equipping moves a bag card into a slot's place (and the card that
// was there back to the bag), taking off moves it back; requests that do not fit change nothing.
// Strengthening costs money and gives experience.
#include "CommandTable.h"
#include "brel.pb.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using devserver::Frame;
using devserver::World;

template <class Card>
std::vector<uint32_t> ids(const google::protobuf::RepeatedPtrField<Card>& cards) {
    std::vector<uint32_t> list;
    for (const Card& card : cards) list.push_back(card.id());
    return list;
}

class CardRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(world);
    }
    template <class Request>
    World::Replies send(uint32_t id, uint32_t type, uint32_t slot) {
        Request request;
        request.set_id(id);
        request.set_type(type);
        request.set_slot(slot);
        Frame frame;
        frame.command = CommandTable::instance().idOf(Request::descriptor()->name());
        frame.body = request.SerializeAsString();
        return world.answer(frame);
    }
    static std::vector<std::string> names(const World::Replies& replies) {
        std::vector<std::string> list;
        for (const Frame& frame : replies) {
            const CommandTable::Entry* entry = CommandTable::instance().find(frame.command);
            list.push_back(entry ? entry->messageName : "?");
        }
        return list;
    }
    template <class Reply>
    static Reply last(const World::Replies& replies) {
        Reply reply;
        EXPECT_FALSE(replies.empty());
        if (!replies.empty()) {
            EXPECT_TRUE(reply.ParseFromString(replies.back().body));
        }
        return reply;
    }
    brel::S2C_GetCard& cards() { return world.state<brel::S2C_GetCard>(); }
    const out_base::Slot& slot(int index) { return world.state<brel::S2C_GetSlotList>().slot(index); }

    World world;
};

TEST_F(CardRulesTest, EquippingMovesTheBagCardInAndThePlacesCardOut) {
    // The world's slot 1 wears weapon 11; the bag holds weapon 13.
    const World::Replies replies = send<brel::C2S_EquipCard>(13, 1, 1);
    EXPECT_EQ(names(replies), (std::vector<std::string>{"S2C_DelCard", "S2C_AddCard", "S2C_EquipCard"}));
    const brel::S2C_EquipCard answer = last<brel::S2C_EquipCard>(replies);
    EXPECT_EQ(answer.ret(), 0u);
    EXPECT_EQ(answer.id(), 13u);
    EXPECT_EQ(answer.slot(), 1u);
    EXPECT_EQ(slot(0).weapon_id(), 13u);
    EXPECT_EQ(ids(cards().equipped_equipment()), (std::vector<uint32_t>{12, 13}));
    EXPECT_EQ(ids(cards().unequipped_equipment()), (std::vector<uint32_t>{11}));
    brel::S2C_DelCard gone;
    ASSERT_TRUE(gone.ParseFromString(replies[0].body));
    EXPECT_EQ(std::vector<uint32_t>(gone.unequipped_equipment_id().begin(), gone.unequipped_equipment_id().end()),
              (std::vector<uint32_t>{13}));
    EXPECT_EQ(std::vector<uint32_t>(gone.equipped_equipment_id().begin(), gone.equipped_equipment_id().end()),
              (std::vector<uint32_t>{11}));
}

TEST_F(CardRulesTest, TakingOffMovesTheCardBackToTheBag) {
    const brel::S2C_UnequipCard answer = last<brel::S2C_UnequipCard>(send<brel::C2S_UnequipCard>(12, 2, 2));
    EXPECT_EQ(answer.ret(), 0u);
    EXPECT_FALSE(slot(1).has_armor_id());
    EXPECT_EQ(ids(cards().equipped_equipment()), (std::vector<uint32_t>{11}));
    EXPECT_EQ(ids(cards().unequipped_equipment()), (std::vector<uint32_t>{13, 12}));
}

TEST_F(CardRulesTest, RequestsThatDoNotFitChangeNothing) {
    struct Case {
        const char* name;
        bool equip;
        uint32_t id, type, slot;
    };
    const Case cases[] = {
        {"no such slot", true, 13, 1, 9},
        {"card not in the bag", true, 11, 1, 2},
        {"no such card", true, 99, 1, 2},
        {"unknown place", true, 13, 7, 2},
        {"a knight is not taken off", false, 1, 0, 1},
        {"not the place's card", false, 11, 2, 1},
    };
    const std::string before = cards().SerializeAsString() + world.state<brel::S2C_GetSlotList>().SerializeAsString();
    for (const Case& c : cases) {
        const World::Replies replies = c.equip ? send<brel::C2S_EquipCard>(c.id, c.type, c.slot)
                                               : send<brel::C2S_UnequipCard>(c.id, c.type, c.slot);
        ASSERT_EQ(replies.size(), 1u) << c.name;
        brel::S2C_EquipCard answer;  // both answers share their fields' numbers
        ASSERT_TRUE(answer.ParseFromString(replies[0].body)) << c.name;
        EXPECT_EQ(answer.ret(), uint32_t(brel::RET_ERROR)) << c.name;
        EXPECT_EQ(answer.id(), c.id) << c.name;
    }
    EXPECT_EQ(cards().SerializeAsString() + world.state<brel::S2C_GetSlotList>().SerializeAsString(), before);
}

// Strengthening costs the materials' sacrifice cost in money, three times over for a five-star
// target and 1.7 times for a four-star one; a player short of it keeps cards and money.
struct StrengthenCase {
    const char* name;
    uint32_t target;    // Arthur (1 star), Tristan (5 stars) or Percival (4 stars)
    uint32_t material;  // a bag knight, 100 money of cost
    uint32_t money;     // the role's money before, at risk and safe
    uint32_t ret;
    uint32_t moneyAfter;
};

const StrengthenCase kStrengthenCases[] = {
    {"one star", 1, 4, 9200, brel::RET_OK, 9100},
    {"five stars", 5, 4, 9200, brel::RET_OK, 8900},
    {"four stars", 4, 5, 9200, brel::RET_OK, 9030},
    {"short of money", 1, 4, 99, brel::RET_MONEY_IS_NOT_ENOUGH, 99},
};

TEST_F(CardRulesTest, StrengtheningCostsTheMaterialsMoney) {
    for (const StrengthenCase& test : kStrengthenCases) {
        World fresh;
        std::string error;
        ASSERT_TRUE(fresh.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(fresh);
        out_base::Role& role = *fresh.state<brel::S2C_GetRole>().mutable_role();
        role.set_unsafe_money(std::min(test.money, 1200u));
        role.set_safe_money(test.money - role.unsafe_money());
        const int bag = fresh.state<brel::S2C_GetCard>().unequipped_knight_size();
        brel::C2S_StrengthenCard request;
        request.set_target_card_id(test.target);
        request.set_target_card_type(0);
        request.add_source_card_id(test.material);
        Frame frame;
        frame.command = brel::ID_C2S_StrengthenCard;
        frame.body = request.SerializeAsString();
        const World::Replies replies = fresh.answer(frame);
        EXPECT_EQ(last<brel::S2C_StrengthenCard>(replies).ret(), test.ret) << test.name;
        EXPECT_EQ(role.unsafe_money() + role.safe_money(), test.moneyAfter) << test.name;
        const bool done = test.ret == brel::RET_OK;
        EXPECT_EQ(fresh.state<brel::S2C_GetCard>().unequipped_knight_size(), done ? bag - 1 : bag) << test.name;
        // The client hears of the new money before the answer.
        const std::vector<std::string> told = names(replies);
        EXPECT_EQ(std::count(told.begin(), told.end(), "S2C_GetRole"), done ? 1 : 0) << test.name;
    }
}

// Strengthening gives the target the experience the strengthen page previews (60 to 70 per cent
// of what the materials gathered plus their sacrifice experience, here the middle): a level each
// time the level's need is reached, the rest kept toward the next, nothing kept at the top level.
struct GainCase {
    const char* name;
    uint32_t arthurLevel, arthurExp;  // the target, 1 star: needs 10 + 5 x (level - 1), top level 20
    std::vector<uint32_t> materials;  // 4 Percival (sacrifice 35), 5 Tristan (sacrifice 40)
    uint32_t percivalLevel, percivalExp;
    uint32_t tristanLevel;
    uint32_t level, exp;
};

const GainCase kGainCases[] = {
    {"short of the level's need", 12, 40, {4}, 1, 0, 1, 12, 62},               // 35: 21~24, gives 22
    {"the rest kept toward the next level", 12, 40, {4, 5}, 1, 0, 1, 13, 23},  // 75: 45~52, gives 48
    {"a material's own levels and experience", 12, 40, {4}, 3, 5, 1, 13, 17},  // 30 + 35: 39~45, gives 42
    {"several levels at once", 1, 0, {5}, 1, 0, 10, 8, 26},                    // 270 + 40: 186~217, gives 201
    {"nothing kept at the top level", 19, 0, {5}, 1, 0, 10, 20, 0},
};

TEST_F(CardRulesTest, StrengtheningGivesThePreviewedExperience) {
    for (const GainCase& test : kGainCases) {
        World fresh;
        std::string error;
        ASSERT_TRUE(fresh.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(fresh);
        brel::S2C_GetCard& cards = fresh.state<brel::S2C_GetCard>();
        out_base::Knight& arthur = *cards.mutable_equipped_knight(0);
        ASSERT_EQ(arthur.id(), 1u);
        arthur.set_level(test.arthurLevel);
        arthur.set_exp(test.arthurExp);
        for (out_base::Knight& knight : *cards.mutable_unequipped_knight()) {
            if (knight.id() == 4) knight.set_level(test.percivalLevel), knight.set_exp(test.percivalExp);
            if (knight.id() == 5) knight.set_level(test.tristanLevel);
        }
        brel::C2S_StrengthenCard request;
        request.set_target_card_id(1);
        request.set_target_card_type(0);
        for (uint32_t material : test.materials) request.add_source_card_id(material);
        Frame frame;
        frame.command = brel::ID_C2S_StrengthenCard;
        frame.body = request.SerializeAsString();
        const World::Replies replies = fresh.answer(frame);
        EXPECT_EQ(last<brel::S2C_StrengthenCard>(replies).ret(), uint32_t(brel::RET_OK)) << test.name;
        EXPECT_EQ(cards.equipped_knight(0).level(), test.level) << test.name;
        EXPECT_EQ(cards.equipped_knight(0).exp(), test.exp) << test.name;
    }
}

}  // namespace
