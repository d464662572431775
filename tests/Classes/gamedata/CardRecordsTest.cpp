#include "CardAttributeUnit.h"
#include "CoreTableRecords.h"
#include "EquipmentInfo.h"
#include "ItemInfo.h"
#include "KnightInfo.h"

#include <gtest/gtest.h>

#include "out_base.pb.h"

namespace {

HeroCfg heroRow() {
    HeroCfg row;
    row.init_min_attack = 100;
    row.min_attack_growth = 10;
    row.init_max_attack = 150;
    row.max_attack_growth = 20;
    row.init_min_defend = 40;
    row.min_defend_growth = 4;
    row.init_max_defend = 60;
    row.max_defend_growth = 6;
    row.init_exp = 10;
    row.exp_growth = 5;
    row.max_level = 4;
    row.sacrifice_exp = 100;
    row.sacrifice_cost = 9;
    return row;
}

TEST(CardRecordsTest, AKnightFillsFromItsMessage) {
    out_base::Knight message;
    message.set_id(77);
    message.set_level(3);
    message.set_exp(7);
    message.set_skill_info_id(5);
    message.set_time(1234);
    message.set_god_skill_info_id(8);
    message.set_knight_info_id(424242);
    KnightInfo knight;
    EXPECT_EQ(knight.info_id, -1);
    EXPECT_EQ(knight.skill_info_id, -1);
    knight.initWithMessage(message);
    EXPECT_EQ(knight.id, 77u);
    EXPECT_EQ(knight.level, 3);
    EXPECT_EQ(knight.exp, 7);
    EXPECT_EQ(knight.skill_info_id, 5);
    EXPECT_EQ(knight.time, 1234);
    EXPECT_EQ(knight.getGodSkillInfoId(), 8);
    EXPECT_EQ(knight.is_equipment, 0);
    EXPECT_EQ(knight.info_id, 424242);
    // No row for the id: every value reads as nothing.
    EXPECT_EQ(knight.cfg, nullptr);
    EXPECT_EQ(knight.getAttackRangeText(), "0-0");
    EXPECT_EQ(knight.getTotalExp(), 7);
    EXPECT_EQ(knight.getSkillCfg(), nullptr);
    EXPECT_FALSE(knight.hasStrengthenSkill());

    // A refill keeps the row held while the id is unchanged, and when the new id has none.
    HeroCfg row = heroRow();
    knight.cfg = &row;
    knight.initWithMessage(message);
    EXPECT_EQ(knight.cfg, &row);
    message.set_knight_info_id(515151);
    knight.initWithMessage(message);
    EXPECT_EQ(knight.info_id, 515151);
    EXPECT_EQ(knight.cfg, &row);
}

TEST(CardRecordsTest, KnightValuesGrowWithLevelAndCoefficient) {
    struct Case {
        int level;
        float coefficient;
        int minAttack;
        const char* attack;
        const char* defend;
    };
    const Case cases[] = {
        {1, 0.0f, 100, "100-150", "40-60"},
        {11, 0.0f, 200, "200-350", "80-120"},
        {11, 500.0f, 300, "300-525", "120-180"},
    };
    HeroCfg row = heroRow();
    KnightInfo knight;
    knight.cfg = &row;
    for (const Case& c : cases) {
        row.coefficient = c.coefficient;
        knight.level = c.level;
        EXPECT_EQ(knight.getMinAttack(), c.minAttack) << c.level;
        EXPECT_EQ(knight.getAttackRangeText(), c.attack) << c.level;
        EXPECT_EQ(knight.getDefendRangeText(), c.defend) << c.level;
    }
}

TEST(CardRecordsTest, ExperienceCurves) {
    HeroCfg row = heroRow();
    KnightInfo knight;
    knight.cfg = &row;
    knight.level = 3;
    knight.exp = 7;
    EXPECT_EQ(knight.getTotalExp(), 32);
    EXPECT_EQ(knight.getLevelUpExp(), 20);
    EXPECT_EQ(knight.getLevelUpExpAt(1), 10);
    EXPECT_EQ(knight.getExpToMaxLevel(), 10 + 15 + 20);
    EXPECT_EQ(knight.getSacrificeExp(), 132);
    EXPECT_EQ(knight.getSacrificeCost(), 9);
    knight.level = 1;
    EXPECT_EQ(knight.getTotalExp(), 7);
    row.max_level = 1;
    EXPECT_EQ(knight.getExpToMaxLevel(), 0);
}

TEST(CardRecordsTest, ClonesCopyTheCardButNotTheGodSkill) {
    HeroCfg row = heroRow();
    KnightInfo knight;
    knight.id = 5;
    knight.level = 9;
    knight.exp = 3;
    knight.info_id = 11;
    knight.time = 99;
    knight.skill_info_id = 4;
    knight.god_skill_info_id = 6;
    knight.cfg = &row;
    KnightInfo* copy = knight.clone();
    EXPECT_EQ(copy->id, 5u);
    EXPECT_EQ(copy->level, 9);
    EXPECT_EQ(copy->exp, 3);
    EXPECT_EQ(copy->info_id, 11);
    EXPECT_EQ(copy->time, 99);
    EXPECT_EQ(copy->skill_info_id, 4);
    EXPECT_EQ(copy->cfg, &row);
    EXPECT_EQ(copy->god_skill_info_id, 0);
    EXPECT_EQ(copy->retainCount(), 1u);
    copy->release();
}

TEST(CardRecordsTest, ACloneThroughTheCardBaseKeepsTheCardsClass) {
    KnightInfo knight;
    knight.id = 7;
    knight.level = 4;
    EquipmentInfo equipment;
    equipment.id = 8;
    equipment.is_equipment = 1;
    equipment.exp = 12;
    CardInfo plain;
    plain.id = 9;
    plain.time = 30;
    struct Case {
        const CardInfo* card;
        bool knight;
        bool equipment;
    };
    for (const Case& c : {Case{&knight, true, false}, Case{&equipment, false, true}, Case{&plain, false, false}}) {
        CardInfo* copy = c.card->clone();
        ASSERT_NE(copy, c.card);
        EXPECT_EQ(dynamic_cast<KnightInfo*>(copy) != nullptr, c.knight) << c.card->id;
        EXPECT_EQ(dynamic_cast<EquipmentInfo*>(copy) != nullptr, c.equipment) << c.card->id;
        EXPECT_EQ(copy->id, c.card->id);
        EXPECT_EQ(copy->level, c.card->level);
        EXPECT_EQ(copy->exp, c.card->exp);
        EXPECT_EQ(copy->time, c.card->time);
        EXPECT_EQ(copy->is_equipment, c.card->is_equipment);
        copy->release();
    }
}

TEST(CardRecordsTest, EquipmentFillsFromItsMessageAndShowsItsValue) {
    out_base::Equipment message;
    message.set_id(9);
    message.set_level(3);
    message.set_exp(2);
    message.set_time(50);
    message.set_skill_info_id(12);
    message.set_equipment_info_id(313131);
    EquipmentInfo equipment;
    equipment.initWithMessage(message);
    EXPECT_EQ(equipment.id, 9u);
    EXPECT_EQ(equipment.is_equipment, 1);
    EXPECT_EQ(equipment.info_id, 313131);
    EXPECT_EQ(equipment.skill_info_id, 12);
    EXPECT_EQ(equipment.getValueString(), "0");
    EXPECT_EQ(equipment.getValue(), 0);

    EquipmentCfg row;
    row.value_type = 7;
    row.value = 55;
    row.value_growth = 10;
    equipment.cfg = &row;
    EXPECT_EQ(equipment.getValue(), 75);
    EXPECT_EQ(equipment.getValueType(), 7);
    EXPECT_EQ(equipment.getValueString(), "7%");
    EquipmentInfo* copy = equipment.clone();
    EXPECT_EQ(copy->is_equipment, 1);
    EXPECT_EQ(copy->getValue(), 75);
    copy->release();
}

TEST(CardRecordsTest, AnItemFillsFromItsMessage) {
    out_base::Item message;
    message.set_id(3);
    message.set_stack_size(12);
    message.set_item_info_id(987654);
    ItemInfo item;
    item.initWithMessage(message);
    EXPECT_EQ(item.id, 3u);
    EXPECT_EQ(item.stack_size, 12);
    EXPECT_EQ(item.item_info_id, 987654);
    EXPECT_EQ(item.cfg, nullptr);
}

TEST(CardRecordsTest, EquipmentValueTexts) {
    struct Case {
        int type;
        int value;
        const char* text;
        const char* comment;
    };
    const std::string t7 = CardAttributeUnit::getEquipmentValueTypeComment(7);
    const std::string t1 = CardAttributeUnit::getEquipmentValueTypeComment(1);
    const std::string t14 = CardAttributeUnit::getEquipmentValueTypeComment(14);
    const Case cases[] = {
        {2, 80, "80-80", nullptr}, {1, 80, "80-80", nullptr}, {7, 55, "5%", nullptr}, {3, 9, "0%", nullptr},
        {14, 12, "12", nullptr},   {0, 12, "12", "12"},       {17, 12, "12", "12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardAttributeUnit::getEquipmentValueString(c.type, c.value), c.text) << c.type;
        if (c.comment) {
            EXPECT_EQ(CardAttributeUnit::getEquipmentValueComment(c.type, c.value), c.comment) << c.type;
        }
    }
    EXPECT_EQ(CardAttributeUnit::getEquipmentValueComment(7, 55), "5%(" + t7 + "5%)");
    EXPECT_EQ(CardAttributeUnit::getEquipmentValueComment(1, 80), "80(" + t1 + "80)");
    EXPECT_EQ(CardAttributeUnit::getEquipmentValueComment(14, 12), "12(" + t14 + "12)");
}

}  // namespace
