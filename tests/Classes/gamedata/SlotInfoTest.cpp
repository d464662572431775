#include "SlotInfo.h"
#include "SlotInfoList.h"

#include <gtest/gtest.h>
#include <map>

#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "IEquippedCards.h"
#include "KnightInfo.h"
#include "out_base.pb.h"

namespace {

struct Cards : IEquippedCards {
    std::map<int, KnightInfo*> knights;
    std::map<int, EquipmentInfo*> equipment;
    KnightInfo* findEquippedKnightById(int id) const override {
        auto found = knights.find(id);
        return found == knights.end() ? nullptr : found->second;
    }
    EquipmentInfo* findEquippedEquipmentById(int id) const override {
        auto found = equipment.find(id);
        return found == equipment.end() ? nullptr : found->second;
    }
};

struct Factions : IFactionBonus {
    float getAttackRate(int faction) const override { return faction == 2 ? 0.5f : 0.0f; }
    float getDefendRate(int faction) const override { return faction == 2 ? 0.25f : 0.0f; }
};

out_base::Slot slotMessage(unsigned number, int knight, int weapon = -1, int armor = -1, int horse = -1,
                           int book = -1) {
    out_base::Slot message;
    message.set_slot(number);
    message.set_knight_id(static_cast<unsigned>(knight));
    for (auto [id, set] : {std::pair<int, void (out_base::Slot::*)(uint32_t)>{weapon, &out_base::Slot::set_weapon_id},
                           {armor, &out_base::Slot::set_armor_id},
                           {horse, &out_base::Slot::set_horse_id},
                           {book, &out_base::Slot::set_book_id}}) {
        if (id >= 0) (message.*set)(static_cast<uint32_t>(id));
    }
    return message;
}

class SlotInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        hero.init_min_attack = 100;
        hero.init_max_attack = 200;
        hero.init_min_defend = 40;
        hero.init_max_defend = 80;
        hero.faction = 1;
        knight.id = 10;
        knight.level = 1;
        knight.cfg = &hero;
        cards.knights[10] = &knight;
        for (int i = 0; i < 4; ++i) {
            pieces[i].id = static_cast<unsigned>(20 + i);
            pieces[i].level = 1;
            pieces[i].is_equipment = 1;
            pieces[i].cfg = &rows[i];
            cards.equipment[20 + i] = &pieces[i];
        }
        SlotInfo::setCardSource(&cards);
        SlotInfo::setFactionBonus(&factions);
    }
    void TearDown() override {
        SlotInfoList::clear();
        SlotInfo::setCardSource(nullptr);
        SlotInfo::setFactionBonus(nullptr);
    }
    void equip(int piece, int type, int value) {
        rows[piece].value_type = type;
        rows[piece].value = value;
    }

    HeroCfg hero;
    KnightInfo knight;
    EquipmentCfg rows[4];
    EquipmentInfo pieces[4];
    Cards cards;
    Factions factions;
};

TEST_F(SlotInfoTest, TheListFindsSlotsByNumberAndCard) {
    SlotInfoList::addSlot(slotMessage(1, 10, 20));
    SlotInfoList::addSlot(slotMessage(2, 0));
    out_base::Slot bare;
    bare.set_slot(3);
    SlotInfoList::addSlot(bare);
    EXPECT_EQ(SlotInfoList::getSlotByNumber(0), nullptr);
    ASSERT_NE(SlotInfoList::getSlotByNumber(3), nullptr);
    EXPECT_EQ(SlotInfoList::getSlotByNumber(3)->slot, 3);
    EXPECT_EQ(SlotInfoList::getSlotByNumber(3)->knight_id, -1);
    EXPECT_EQ(SlotInfoList::getSlotByNumber(4), nullptr);
    EXPECT_EQ(SlotInfoList::getSlotAt(0), SlotInfoList::getSlotByNumber(1));
    EXPECT_EQ(SlotInfoList::getSlotAt(3), nullptr);
    EXPECT_EQ(SlotInfoList::countFilledSlots(), 1);
    EXPECT_EQ(SlotInfoList::findSlotByCard(&pieces[0]), SlotInfoList::getSlotAt(0));
    EXPECT_EQ(SlotInfoList::findSlotByCard(&pieces[1]), nullptr);
    EquipmentInfo bareCard;
    bareCard.id = 20;
    EXPECT_EQ(SlotInfoList::findSlotByCard(&bareCard), nullptr);
    SlotInfoList::clear();
    EXPECT_EQ(SlotInfoList::getSlotAt(0), nullptr);
}

TEST_F(SlotInfoTest, ADestroyedListStartsEmptyOnItsNextUse) {
    SlotInfoList::addSlot(slotMessage(1, 10));
    SlotInfoList::addSlot(slotMessage(2, 11));
    SlotInfoList::destroyInstance();
    SlotInfoList::destroyInstance();  // a second reset finds nothing to destroy
    EXPECT_TRUE(SlotInfoList::getInstance().empty());
    EXPECT_EQ(SlotInfoList::getSlotByNumber(1), nullptr);
    SlotInfoList::addSlot(slotMessage(1, 12));
    ASSERT_NE(SlotInfoList::getSlotByNumber(1), nullptr);
    EXPECT_EQ(SlotInfoList::getSlotByNumber(1)->knight_id, 12);
    EXPECT_EQ(SlotInfoList::getSlotByNumber(2), nullptr);
}

TEST_F(SlotInfoTest, EquipmentCombosAndFactionMakeTheTotals) {
    struct Case {
        const char* name;
        int faction;
        int type;
        int value;
        int minAttack, maxAttack, minDefend, maxDefend;
    };
    const Case cases[] = {
        {"knight only", 1, 0, 0, 100, 200, 40, 80},       {"faction bonus", 2, 0, 0, 150, 300, 50, 100},
        {"flat attack", 1, 1, 50, 150, 250, 40, 80},      {"flat defence", 1, 2, 5, 100, 200, 45, 85},
        {"min attack rate", 1, 7, 100, 110, 200, 40, 80}, {"max defend rate", 1, 10, 500, 100, 200, 40, 120},
        {"flat max attack", 1, 14, 7, 100, 207, 40, 80},  {"unknown type", 1, 3, 999, 100, 200, 40, 80},
    };
    SlotInfoList::addSlot(slotMessage(1, 10, 20));
    SlotInfo* slot = SlotInfoList::getSlotAt(0);
    for (const Case& c : cases) {
        hero.faction = c.faction;
        equip(0, c.type, c.value);
        SlotInfoList::refreshAll();
        EXPECT_EQ(slot->min_attack, c.minAttack) << c.name;
        EXPECT_EQ(slot->max_attack, c.maxAttack) << c.name;
        EXPECT_EQ(slot->min_defend, c.minDefend) << c.name;
        EXPECT_EQ(slot->max_defend, c.maxDefend) << c.name;
    }
}

TEST_F(SlotInfoTest, ComboRatesSurviveARefreshAndChangeOnlyOnUpdate) {
    AssociationCfg combo;
    combo.type_1 = 1;
    combo.value_1 = 200;
    combo.type_2 = 2;
    combo.value_2 = 500;
    AssociationCfg idle = combo;
    SlotInfoList::addSlot(slotMessage(1, 10));
    SlotInfo* slot = SlotInfoList::getSlotAt(0);
    for (auto [complete, row] :
         {std::pair<bool, const AssociationCfg*>{true, &combo}, {false, &idle}, {true, nullptr}}) {
        auto record = std::make_unique<KnightComboSkill>();
        record->complete = complete;
        record->association = row;
        slot->comboSkills.add(std::move(record));
    }
    slot->updateCombos(0);
    slot->refreshAttributes();
    EXPECT_EQ(slot->min_attack, 120);
    EXPECT_EQ(slot->max_defend, 120);
    slot->comboSkills.clear();
    slot->refreshAttributes();
    EXPECT_EQ(slot->max_attack, 240);
    slot->updateCombos(0);
    slot->refreshAttributes();
    EXPECT_EQ(slot->max_attack, 200);
}

TEST_F(SlotInfoTest, SuitLevelFollowsTheLowestPieceOfAFullSet) {
    struct Case {
        int levels[4];
        int tier;
    };
    const Case cases[] = {
        {{52, 60, 49, 70}, 2},
        {{30, 30, 30, 29}, 0},
        {{30, 30, 30, 30}, 1},
        {{50, 99, 50, 50}, 3},
    };
    SlotInfoList::addSlot(slotMessage(1, 10, 20, 21, 22, 23));
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) pieces[i].level = c.levels[i];
        EXPECT_EQ(knight.getEquipSuitLevel(1), c.tier);
        // Asked with another slot number, the slot holding the knight still answers.
        EXPECT_EQ(knight.getEquipSuitLevel(5), c.tier);
    }
    cards.equipment.erase(22);
    EXPECT_EQ(knight.getEquipSuitLevel(1), 0);
}

}  // namespace
