#include "DataManager.h"

#include <gtest/gtest.h>

#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "cocoa/CCArray.h"
#include "out_base.pb.h"

namespace {

out_base::Knight knight(uint32_t id, uint32_t level, uint32_t infoId = 1) {
    out_base::Knight message;
    message.set_id(id);
    message.set_level(level);
    message.set_knight_info_id(infoId);
    return message;
}

out_base::Equipment equipment(uint32_t id, uint32_t level, uint32_t infoId = 1) {
    out_base::Equipment message;
    message.set_id(id);
    message.set_level(level);
    message.set_equipment_info_id(infoId);
    return message;
}

out_base::Item item(uint32_t id, uint32_t stack, uint32_t infoId) {
    out_base::Item message;
    message.set_id(id);
    message.set_stack_size(stack);
    message.set_item_info_id(infoId);
    return message;
}

std::vector<unsigned> ids(engine::CCArray* cards) {
    std::vector<unsigned> out;
    for (unsigned i = 0; i < cards->count(); ++i) out.push_back(static_cast<CardInfo*>(cards->objectAtIndex(i))->id);
    return out;
}

class DataManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        DataManager::destroyInstance();
        SlotInfoList::clear();
    }
    // Gives a stored card its table row.
    void row(CardInfo* card, CardCfg& cfg) { card->cfg = &cfg; }

    DataManager* store = DataManager::getInstance();
};

TEST_F(DataManagerTest, CardsAreFoundEquippedFirstAndAddedOncePerList) {
    EXPECT_EQ(1, store->addKnight(knight(5, 1), 0));
    EXPECT_EQ(1, store->addKnight(knight(5, 2), 1));
    EXPECT_EQ(0, store->addKnight(knight(5, 9), 1));  // the same id in the same list
    EXPECT_EQ(2, store->findKnightById(5)->level);    // the equipped one
    EXPECT_EQ(1, store->findUnequippedKnightById(5)->level);
    EXPECT_EQ(nullptr, store->findKnightById(6));
    EXPECT_EQ(nullptr, store->getEquippedKnightAt(1));
    EXPECT_EQ(5u, store->getEquippedKnightAt(0)->id);

    // A set refills the stored card where it is, whatever list the message names.
    KnightInfo* equipped = store->findEquippedKnightById(5u);
    EXPECT_EQ(1, store->setKnight(knight(5, 4), 0));
    EXPECT_EQ(equipped, store->findEquippedKnightById(5u));
    EXPECT_EQ(4, equipped->level);
    EXPECT_EQ(1, store->setEquipment(equipment(8, 3), 0));  // unknown: added
    EXPECT_EQ(3u, store->getCardCount());

    EXPECT_EQ(0, store->removeKnight(8, 1));
    EXPECT_EQ(1, store->removeKnight(5, 1));
    EXPECT_EQ(1u, store->findKnightById(5)->level);
    EXPECT_EQ(1, store->removeEquipment(8, 0));
    EXPECT_EQ(1u, store->getCardCount());
}

TEST_F(DataManagerTest, AKeptCardOutlivesItsRemoval) {
    store->addKnight(knight(5, 3), 0);
    KnightInfo* kept = store->findKnightById(5);
    kept->retain();
    store->clearCards();
    EXPECT_EQ(3, kept->level);
    kept->release();
}

TEST_F(DataManagerTest, CountsAndTheFullBag) {
    store->addEquipment(equipment(1, 0, 40), 0);
    store->addEquipment(equipment(2, 4, 40), 0);
    store->addEquipment(equipment(3, 5, 40), 0);
    store->addEquipment(equipment(4, 1, 41), 0);
    store->addEquipment(equipment(5, 1, 40), 1);
    EXPECT_EQ(2, store->countUnequippedEquipmentByInfoId(40, 1, 0));
    EXPECT_EQ(1, store->countUnequippedEquipmentByInfoId(40, 1, 5));
    EXPECT_EQ(3, store->countUnequippedEquipmentByInfoId(40, 0, -1));
    store->getRoleInfo().max_card_size = 6;
    EXPECT_FALSE(store->isCardBagFull());
    store->addKnight(knight(9, 1), 0);
    EXPECT_TRUE(store->isCardBagFull());
}

TEST_F(DataManagerTest, ItemsStackByInfoIdAndStayValidForWhoeverHoldsThem) {
    EXPECT_EQ(1, store->addItem(item(1, 3, 70)));
    EXPECT_EQ(1, store->addItem(item(2, 4, 70)));
    EXPECT_EQ(0, store->addItem(item(2, 9, 70)));
    EXPECT_EQ(7, store->getItemCountByInfoId(70));
    EXPECT_EQ(0, store->getItemCountByInfoId(71));
    EXPECT_EQ(1u, store->findItemByInfoId(70)->id);

    DataManager::Item before = store->findItemById(2);
    EXPECT_EQ(1, store->setItem(item(2, 1, 70)));
    EXPECT_EQ(4, before->stack_size);  // the record looked up earlier is unchanged
    EXPECT_EQ(1, store->findItemById(2)->stack_size);
    EXPECT_EQ(1, store->removeItem(2));
    EXPECT_EQ(0, store->removeItem(2));
    EXPECT_EQ(nullptr, store->findItemById(2));
    EXPECT_EQ(70, before->item_info_id);
    store->clearItems();
    EXPECT_EQ(nullptr, store->findItemById(1));
}

TEST_F(DataManagerTest, SortedListsOrderByStarLevelAndRowKeepingArrivalForTies) {
    HeroCfg low, high, huge;
    low.id = 11;
    low.star = 1;
    high.id = 12;
    high.star = 3;
    huge.id = 13;
    huge.star = 25;  // wider than a 32-bit key holds
    const struct {
        uint32_t id;
        uint32_t level;
        HeroCfg* cfg;
    } bag[] = {{1, 5, &high}, {2, 9, &low}, {3, 5, &high}, {4, 1, &huge}, {5, 1, nullptr}, {6, 2, &high}};
    for (const auto& card : bag) {
        store->addKnight(knight(card.id, card.level), 0);
        if (card.cfg) row(store->findKnightById(card.id), *card.cfg);
    }
    EXPECT_EQ((std::vector<unsigned>{2, 6, 1, 3, 4}), ids(store->getUnequippedKnightArray(kOrderAscending, nullptr)));
    EXPECT_EQ((std::vector<unsigned>{4, 1, 3, 6, 2}), ids(store->getUnequippedKnightArray(kOrderDescending, nullptr)));
    EXPECT_TRUE(ids(store->getUnequippedKnightArray(2, nullptr)).empty());

    // A copy of a stored card leaves that card out; the lists hold copies.
    KnightInfo* copy = store->findKnightById(3)->clone();
    engine::CCArray* list = store->getUnequippedKnightArray(kOrderAscending, copy);
    EXPECT_EQ((std::vector<unsigned>{2, 6, 1, 4}), ids(list));
    EXPECT_NE(store->findKnightById(2), list->objectAtIndex(0));
}

TEST_F(DataManagerTest, EquipmentListsFilterByTypeAndPutTheEquippedFirst) {
    EquipmentCfg weapon, armor;
    weapon.id = 21;
    weapon.card_type = 1;
    weapon.star = 2;
    armor.id = 22;
    armor.card_type = 2;
    armor.star = 1;
    store->addEquipment(equipment(1, 1), 0);
    store->addEquipment(equipment(2, 1), 1);
    store->addEquipment(equipment(3, 1), 0);
    row(store->findEquipmentById(1), weapon);
    row(store->findEquipmentById(2), armor);
    row(store->findEquipmentById(3), armor);
    EXPECT_EQ(std::vector<unsigned>{1}, ids(store->getUnequippedEquipmentArray(kOrderAscending, nullptr, 1)));
    EXPECT_EQ((std::vector<unsigned>{2, 3, 1}), ids(store->getEquipmentArray(kOrderAscending, nullptr, -1)));
    EXPECT_EQ((std::vector<unsigned>{2, 3}), ids(store->getEquipmentArray(kOrderDescending, nullptr, 2)));
}

TEST_F(DataManagerTest, TheLineupOrderFollowsTheSlots) {
    HeroCfg cfg;
    cfg.id = 5;
    for (uint32_t id : {1u, 2u}) store->addKnight(knight(id, 1), 1);
    store->addKnight(knight(3, 1), 0);
    for (uint32_t id : {1u, 2u, 3u}) row(store->findKnightById(id), cfg);
    const int slotKnights[] = {2, 0, 1, 99};  // an empty slot and one naming no equipped knight
    for (int i = 0; i < 4; ++i) {
        out_base::Slot slot;
        slot.set_slot(uint32_t(i + 1));
        slot.set_knight_id(uint32_t(slotKnights[i]));
        SlotInfoList::addSlot(slot);
    }
    EXPECT_EQ((std::vector<unsigned>{2, 1, 3}), ids(store->getKnightArrayInLineupOrder(kOrderAscending, nullptr)));
}

}  // namespace
