#include "GameDataTest.h"
#include "NotificationIds.h"

#include "GameHandler.h"
#include "ILineupBonuses.h"
#include "KnightInfo.h"
#include "LocalSetting.h"
#include "SlotInfo.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace gamestate_test {
namespace {

struct CountingBonuses : ILineupBonuses {
    int refreshes = 0;
    void refresh() override { ++refreshes; }
    void refreshBeautyBonus() override {}
};

void addKnight(google::protobuf::RepeatedPtrField<out_base::Knight>* list, uint32_t id, uint32_t level) {
    out_base::Knight* knight = list->Add();
    knight->set_id(id);
    knight->set_level(level);
    knight->set_knight_info_id(1);
}

int integerAt(engine::CCDictionary* dictionary, const char* key) {
    auto* value = dynamic_cast<engine::CCInteger*>(dictionary->objectForKey(key));
    return value ? value->getValue() : -12345;
}

class CardReceiversTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        GameServices::setLineupBonuses(&bonuses);
    }
    void TearDown() override {
        GameServices::setLineupBonuses(nullptr);
        GameDataTest::TearDown();
    }
    void deliverSlots(std::vector<uint32_t> knights) {
        brel::S2C_GetSlotList message;
        for (size_t i = 0; i < knights.size(); ++i) {
            out_base::Slot* slot = message.add_slot();
            slot->set_slot(uint32_t(i + 1));
            slot->set_knight_id(knights[i]);
            slot->set_armor_id(40 + uint32_t(i));
        }
        deliver(brel::ID_S2C_GetSlotList, message);
    }

    CountingBonuses bonuses;
    DataManager* store = DataManager::getInstance();
};

TEST_F(CardReceiversTest, CardListsReplaceAddSetAndRemove) {
    brel::S2C_GetCard all;
    addKnight(all.mutable_equipped_knight(), 1, 3);
    addKnight(all.mutable_unequipped_knight(), 2, 4);
    all.add_unequipped_equipment()->set_id(3);
    out_base::Knight stray;
    stray.set_id(99);
    store->addKnight(stray, 0);
    deliver(brel::ID_S2C_GetCard, all);
    EXPECT_EQ(3u, store->getCardCount());  // the stray earlier card is gone
    EXPECT_EQ(3, store->findEquippedKnightById(1u)->level);
    EXPECT_EQ(0, bonuses.refreshes);

    brel::S2C_AddCard repeat;  // an equipped knight already held: nothing new, no refresh
    addKnight(repeat.mutable_equipped_knight(), 1, 9);
    deliver(brel::ID_S2C_AddCard, repeat);
    EXPECT_EQ(3, store->findKnightById(1)->level);
    EXPECT_EQ(0, bonuses.refreshes);
    addKnight(repeat.mutable_equipped_knight(), 5, 1);
    deliver(brel::ID_S2C_AddCard, repeat);
    EXPECT_EQ(1, bonuses.refreshes);

    brel::S2C_SetCard set;  // an unequipped record of an equipped knight refreshes it in place
    set.mutable_unequipped_knight()->CopyFrom(all.equipped_knight(0));
    set.mutable_unequipped_knight()->set_level(7);
    deliver(brel::ID_S2C_SetCard, set);
    EXPECT_EQ(7, store->findEquippedKnightById(1u)->level);
    EXPECT_EQ(nullptr, store->findUnequippedKnightById(1u));
    EXPECT_EQ(1, bonuses.refreshes);

    brel::S2C_DelCard missing;
    missing.add_equipped_knight_id(99);
    missing.add_unequipped_knight_id(2);
    deliver(brel::ID_S2C_DelCard, missing);
    EXPECT_EQ(nullptr, store->findKnightById(2));
    EXPECT_EQ(1, bonuses.refreshes);
    brel::S2C_DelCard equipped;
    equipped.add_equipped_knight_id(5);
    deliver(brel::ID_S2C_DelCard, equipped);
    EXPECT_EQ(2, bonuses.refreshes);
    EXPECT_TRUE(observer.posted.empty());
}

TEST_F(CardReceiversTest, TheSlotListReplacesTheLineupAndRemembersThePickedHeroOnce) {
    LocalSetting::setInteger(LocalSetting::kPickCardId, 0);
    store->getRoleInfo().is_picked = true;
    deliverSlots({31, 32});
    ASSERT_EQ(2u, SlotInfoList::getInstance().size());
    EXPECT_EQ(31, LocalSetting::getInteger(LocalSetting::kPickCardId));
    EXPECT_EQ(1, bonuses.refreshes);
    ASSERT_EQ(std::vector<int>{kSlotsListed}, observer.ids());
    EXPECT_EQ(GameHandler::getInstance(), observer.posted[0].data);
    deliverSlots({33});
    EXPECT_EQ(1u, SlotInfoList::getInstance().size());
    EXPECT_EQ(31, LocalSetting::getInteger(LocalSetting::kPickCardId));
    LocalSetting::setInteger(LocalSetting::kPickCardId, 0);
}

TEST_F(CardReceiversTest, EquipAndUnequipPatchTheSlotAndPostDeferred) {
    deliverSlots({31, 32});
    observer.clear();
    struct Case {
        bool equip;
        uint32_t ret, id, type, slot;
        int placeAfter;               // the changed place of slot 2 (armour or knight)
        std::vector<int> dictionary;  // slot_id, type, past_id; empty for none
        int refreshes;
    };
    const Case cases[] = {
        {false, 0, 41, 2, 2, -1, {2, 2, 41}, 1},  // the armour leaves: -1 marks the empty place
        {true, 0, 55, 2, 2, 55, {2, 2, -1}, 1},
        {true, 0, 56, 7, 2, 55, {2, 7, 0}, 1},  // no such place: nothing changes
        {true, 0, 57, 2, 9, 55, {}, 1},         // no such slot
        {true, 3, 58, 2, 2, 55, {}, 0},         // refused
    };
    for (const Case& c : cases) {
        observer.clear();
        ui.errors.clear();
        const int before = bonuses.refreshes;
        brel::S2C_EquipCard message;
        message.set_ret(c.ret);
        message.set_id(c.id);
        message.set_type(c.type);
        message.set_slot(c.slot);
        deliver(c.equip ? brel::ID_S2C_EquipCard : brel::ID_S2C_UnequipCard, message);
        EXPECT_TRUE(observer.posted.empty());  // deferred to the next frame
        nextFrame();
        ASSERT_EQ(std::vector<int>{c.equip ? kCardEquipped : kCardUnequipped}, observer.ids());
        EXPECT_EQ(int(c.ret), static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
        auto* change = static_cast<engine::CCDictionary*>(observer.posted[0].second);
        if (c.dictionary.empty()) {
            EXPECT_EQ(0u, change->count());
        } else {
            EXPECT_EQ(c.dictionary, (std::vector<int>{integerAt(change, "slot_id"), integerAt(change, "type"),
                                                      integerAt(change, "past_id")}));
        }
        EXPECT_EQ(c.placeAfter, SlotInfoList::getSlotByNumber(2)->armor_id);
        EXPECT_EQ(c.refreshes, bonuses.refreshes - before);
        EXPECT_EQ(c.ret ? std::vector<int>{int(c.ret)} : std::vector<int>{}, ui.errors);
    }
}

TEST_F(CardReceiversTest, StrengthenReincarnateAndCompoundResults) {
    brel::S2C_StrengthenCard strengthened;
    strengthened.set_ret(0);
    strengthened.set_target_card_id(7);
    strengthened.set_target_card_type(0);
    strengthened.add_source_card_info_id(100);
    strengthened.add_source_card_info_id(101);
    deliver(brel::ID_S2C_StrengthenCard, strengthened);
    strengthened.set_ret(4);
    deliver(brel::ID_S2C_StrengthenCard, strengthened);

    brel::S2C_Reincarnate reincarnated;
    reincarnated.set_ret(0);
    reincarnated.set_target_card_id(8);
    reincarnated.add_source_card_info_id(200);
    reincarnated.set_old_target_card_info_id(300);
    deliver(brel::ID_S2C_Reincarnate, reincarnated);

    brel::S2C_Compound failed;
    failed.set_ret(6);
    failed.set_target_card_id(9);
    deliver(brel::ID_S2C_Compound, failed);
    EXPECT_TRUE(observer.posted.empty());
    nextFrame();

    ASSERT_EQ((std::vector<int>{kCardStrengthened, kCardStrengthened, kReincarnated, kCardsCompounded}),
              observer.ids());
    EXPECT_EQ((std::vector<int>{4, 6}), ui.errors);
    auto* first = static_cast<engine::CCDictionary*>(observer.posted[0].second);
    EXPECT_STREQ("0", static_cast<engine::CCString*>(observer.posted[0].first)->getCString());
    EXPECT_STREQ("7", static_cast<engine::CCString*>(first->objectForKey("target_card_id"))->getCString());
    auto* sources = static_cast<engine::CCArray*>(first->objectForKey("source_card_info_id"));
    ASSERT_EQ(2u, sources->count());
    EXPECT_STREQ("101", static_cast<engine::CCString*>(sources->objectAtIndex(1))->getCString());
    EXPECT_STREQ("4", static_cast<engine::CCString*>(observer.posted[1].first)->getCString());
    EXPECT_EQ(0u, static_cast<engine::CCDictionary*>(observer.posted[1].second)->count());

    auto* reborn = static_cast<engine::CCDictionary*>(observer.posted[2].second);
    EXPECT_EQ(8, integerAt(reborn, "target_card_id"));
    EXPECT_EQ(300, integerAt(reborn, "old_target_card_info_id"));
    EXPECT_EQ(nullptr, reborn->objectForKey("source_item_info_id"));  // absent in the reply
    EXPECT_EQ(nullptr, observer.posted[3].second);
    EXPECT_EQ(6, static_cast<engine::CCInteger*>(observer.posted[3].first)->getValue());
    for (const Posted& p : observer.posted) EXPECT_EQ(GameHandler::getInstance(), p.data);
}

TEST_F(CardReceiversTest, ThePickedHeroIsEquippedIntoTheSlotAfterTheOneNamed) {
    brel::S2C_GetCard cards;
    addKnight(cards.mutable_unequipped_knight(), 70, 1);
    deliver(brel::ID_S2C_GetCard, cards);
    struct Case {
        bool hasSlot;
        uint32_t slot;
        uint32_t knight;
        std::vector<uint32_t> sent;
        uint32_t equipSlot;
    };
    const Case cases[] = {
        {false, 0, 70, {brel::ID_C2S_EquipCard}, 1},
        {true, 0, 70, {brel::ID_C2S_EquipCard}, 1},
        {true, 2, 70, {brel::ID_C2S_EquipCard}, 3},
        {true, 2, 71, {}, 0},  // not in the bag: announced, not equipped
    };
    for (const Case& c : cases) {
        newConnection();
        connection.requests.clear();
        observer.clear();
        brel::S2C_Pick message;
        message.set_ret(0);
        message.set_knight_info_id(1);
        message.set_knight_id(c.knight);
        if (c.hasSlot) message.set_slot(c.slot);
        deliver(brel::ID_S2C_Pick, message);
        EXPECT_EQ(c.sent, connection.commands());
        ASSERT_EQ(std::vector<int>{kHeroPicked}, observer.ids());
        EXPECT_EQ(int(c.knight), static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
        if (c.sent.empty()) continue;
        brel::C2S_EquipCard request;
        ASSERT_TRUE(request.ParseFromString(connection.requests[0].body));
        EXPECT_EQ(70u, request.id());
        EXPECT_EQ(0u, request.type());
        EXPECT_EQ(c.equipSlot, request.slot());
    }
    EXPECT_EQ(70, LocalSetting::getInteger(LocalSetting::kPickCardId));
    LocalSetting::setInteger(LocalSetting::kPickCardId, 0);
}

TEST_F(CardReceiversTest, ExchangesPostTheirResultWhateverItIs) {
    brel::S2C_ExchangeCard card;
    card.set_ret(0);
    card.set_id(3);
    card.mutable_card()->set_id(90);
    card.mutable_card()->set_type(2);
    deliver(brel::ID_S2C_ExchangeCard, card);
    card.set_ret(5);
    deliver(brel::ID_S2C_ExchangeCard, card);
    brel::S2C_ExchangeFragment fragment;
    fragment.set_ret(8);
    fragment.set_id(1);
    fragment.set_item_id(2);
    fragment.set_type(0);
    deliver(brel::ID_S2C_ExchangeFragment, fragment);
    ASSERT_EQ((std::vector<int>{kCardExchanged, kCardExchanged, kFragmentsExchanged}), observer.ids());
    auto* got = static_cast<engine::CCDictionary*>(observer.posted[0].second);
    EXPECT_EQ(90, integerAt(got, "id"));
    EXPECT_EQ(2, integerAt(got, "type"));
    EXPECT_EQ(nullptr, observer.posted[1].second);
    EXPECT_EQ(8, static_cast<engine::CCInteger*>(observer.posted[2].first)->getValue());
    EXPECT_EQ((std::vector<int>{5, 8}), ui.errors);
}

}  // namespace
}  // namespace gamestate_test
