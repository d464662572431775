// The demo world's finished activities: the first charge pays every award its row lists (the gold,
// and the knight, the sword and the potion of its drops), each card and item told before the
// answer; a drink refills energy and physical strength up to the role's maximum.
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

class ActivityRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(world);
    }
    World::Replies finish(uint32_t activity) {
        brel::C2S_FinishActivity request;
        request.set_activity_info_id(activity);
        Frame frame;
        frame.command = CommandTable::instance().idOf(request.GetDescriptor()->name());
        frame.body = request.SerializeAsString();
        return world.answer(frame);
    }
    static std::vector<uint32_t> commands(const World::Replies& replies) {
        std::vector<uint32_t> ids;
        for (const Frame& frame : replies) ids.push_back(frame.command);
        return ids;
    }
    static brel::S2C_FinishActivity answerOf(const World::Replies& replies) {
        brel::S2C_FinishActivity answer;
        EXPECT_FALSE(replies.empty());
        if (!replies.empty()) EXPECT_TRUE(answer.ParseFromString(replies.back().body));
        return answer;
    }
    out_base::Role& role() { return *world.state<brel::S2C_GetRole>().mutable_role(); }
    uint32_t held(uint32_t itemInfoId) {
        for (const out_base::Item& item : world.state<brel::S2C_GetItem>().item())
            if (item.item_info_id() == itemInfoId) return item.stack_size();
        return 0;
    }

    World world;
};

TEST_F(ActivityRulesTest, TheFirstChargePaysItsGoldKnightSwordAndPotion) {
    role().set_recharge_count(1);
    const uint32_t gold = role().presented_gold();
    const uint32_t potions = held(5001);
    const World::Replies replies = finish(1001);
    const brel::S2C_FinishActivity answer = answerOf(replies);
    ASSERT_EQ(answer.ret(), brel::RET_OK);
    EXPECT_EQ(answer.gold(), 100u);
    EXPECT_EQ(role().presented_gold(), gold + 100);
    EXPECT_EQ(held(5001), potions + 1);
    ASSERT_EQ(answer.item_id_size(), 1);
    ASSERT_EQ(answer.card_size(), 2);
    const brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    const out_base::Knight& arthur = *cards.unequipped_knight().rbegin();
    EXPECT_EQ(arthur.knight_info_id(), 1001u);
    EXPECT_EQ(answer.card(0).id(), arthur.id());
    EXPECT_EQ(answer.card(0).type(), 0u);
    const out_base::Equipment& sword = *cards.unequipped_equipment().rbegin();
    EXPECT_EQ(sword.equipment_info_id(), 4002u);
    EXPECT_EQ(answer.card(1).id(), sword.id());
    EXPECT_EQ(answer.card(1).type(), 1u);
    // The cards and the potion are told first; the answer comes last.
    const std::vector<uint32_t> sent = commands(replies);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), uint32_t(brel::ID_S2C_AddCard)), 2);
    EXPECT_EQ(sent.back(), uint32_t(brel::ID_S2C_FinishActivity));

    // Taken once only: a second claim pays nothing more.
    EXPECT_EQ(answerOf(finish(1001)).ret(), brel::RET_AWARD_ALREADY_REWARDED);
    EXPECT_EQ(held(5001), potions + 1);
}

// The demo role at level 12 holds at most 54 energy and, at VIP 1, 32 + 5 physical strength.
TEST_F(ActivityRulesTest, ADrinkRefillsUpToTheRolesMaximum) {
    const struct {
        uint32_t energy, physical, energyAfter, physicalAfter;
    } cases[] = {
        {10, 5, 30, 25},   // far below: the whole refill
        {40, 20, 54, 37},  // the refill would pass the maximum: up to it
        {60, 40, 60, 40},  // already above it: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.energy);
        world.state<brel::S2C_GetActivity>().clear_activity();
        role().set_energy(c.energy);
        role().set_physical(c.physical);
        const brel::S2C_FinishActivity answer = answerOf(finish(1301));
        ASSERT_EQ(answer.ret(), brel::RET_OK);
        EXPECT_EQ(role().energy(), c.energyAfter);
        EXPECT_EQ(role().physical(), c.physicalAfter);
        EXPECT_EQ(answer.energy(), c.energyAfter - c.energy);
        EXPECT_EQ(answer.physical(), c.physicalAfter - c.physical);
    }
}

}  // namespace
