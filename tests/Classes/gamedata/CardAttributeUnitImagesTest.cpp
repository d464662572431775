#include <gtest/gtest.h>

#include "CardAttributeUnit.h"
#include "CoreTableRecords.h"

namespace {

TEST(CardAttributeUnitImages, FramesFallBackToOneStar) {
    const struct {
        int star;
        const char* suffix;
    } cases[] = {{1, "star1"}, {3, "star3"}, {5, "star5"}, {0, "star1"}, {6, "star1"}, {-2, "star1"}};
    for (const auto& c : cases) {
        const std::string suffix = std::string(c.suffix) + ".png";
        EXPECT_EQ(CardAttributeUnit::getCardBgByStar(c.star), "card_bg_large_" + suffix) << c.star;
        EXPECT_EQ(CardAttributeUnit::getMiddleCardBgByStar(c.star), "card_bg_middle_" + suffix) << c.star;
        EXPECT_EQ(CardAttributeUnit::getSmallCardBgByStar(c.star), "card_bg_small_" + suffix) << c.star;
    }
}

TEST(CardAttributeUnitImages, MarksAreEmptyOutsideTheirTables) {
    EXPECT_EQ(CardAttributeUnit::getFactionSpriteName(1), "faction_shu.png");
    EXPECT_EQ(CardAttributeUnit::getFactionSpriteName(4), "faction_qun.png");
    EXPECT_EQ(CardAttributeUnit::getFactionSpriteName(0), "");
    EXPECT_EQ(CardAttributeUnit::getFactionSpriteName(5), "");
    EXPECT_EQ(CardAttributeUnit::getReincarnateLevelSpriteName(2), "reincarnate_level_di.png");
    EXPECT_EQ(CardAttributeUnit::getReincarnateLevelBigSpriteName(4), "reincarnate_level_shen_big.png");
    for (int level : {0, 5, -1}) {
        EXPECT_EQ(CardAttributeUnit::getReincarnateLevelSpriteName(level), "") << level;
        EXPECT_EQ(CardAttributeUnit::getReincarnateLevelBigSpriteName(level), "") << level;
    }
}

TEST(CardAttributeUnitImages, KindLabelByKindAndFaction) {
    HeroCfg knight;
    knight.card_type = kCardTypeKnight;
    knight.faction = 3;
    EXPECT_EQ(CardAttributeUnit::getFactionBigSpriteName(&knight), "lan_words_wuguo.png");
    knight.faction = 0;
    EXPECT_EQ(CardAttributeUnit::getFactionBigSpriteName(&knight), "");
    CardCfg other;
    const struct {
        int kind;
        const char* name;
    } kinds[] = {
        {1, "lan_words_weapon.png"}, {3, "lan_words_pet.png"}, {5, "lan_words_skill_purple.png"}, {6, ""}, {9, ""}};
    for (const auto& k : kinds) {
        other.card_type = k.kind;
        EXPECT_EQ(CardAttributeUnit::getFactionBigSpriteName(&other), k.name) << k.kind;
    }
    EXPECT_EQ(CardAttributeUnit::getFactionBigSpriteName(nullptr), "");
}

TEST(CardAttributeUnitImages, ValueTypeIconsRepeatForTheUpperTypes) {
    EXPECT_EQ(CardAttributeUnit::getEquipAttributeIconNameByType(1), "icon_40_attack_addition.png");
    EXPECT_EQ(CardAttributeUnit::getEquipAttributeIconNameByType(12), "icon_40_attack_percent.png");
    for (int type = 13; type <= 16; ++type) {
        EXPECT_EQ(CardAttributeUnit::getEquipAttributeIconNameByType(type),
                  CardAttributeUnit::getEquipAttributeIconNameByType(type - 6))
            << type;
    }
    EXPECT_EQ(CardAttributeUnit::getEquipAttributeIconNameByType(0), "");
    EXPECT_EQ(CardAttributeUnit::getEquipAttributeIconNameByType(17), "");
}

}  // namespace
