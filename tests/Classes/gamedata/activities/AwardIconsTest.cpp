#include <gtest/gtest.h>

#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "DynamicActivityModel.h"
#include "RankingActivityModel.h"
#include "out_base.pb.h"

namespace {

TEST(AwardIconsTest, EachKindShowsItsIconTextAndFrame) {
    const std::string base = "mainresource/icon/beCurrent/";
    const std::string knightIcon = ConfigDataManager::getInstance()->getHeroCfg(1001)->icon_path;
    const std::string itemIcon = ConfigDataManager::getInstance()->getGameItemCfg(3001)->icon_path;
    struct Case {
        ActivityBranchItem award;
        std::string icon, text, frame;
        bool valid;
    };
    const Case cases[] = {
        {{1, 0, 500}, base + "1.png", "Gold*500", "", true},
        {{2, 9, 30}, base + "2.png", "Money*30", "", true},
        {{3, 1001, 2}, knightIcon, "Arthur*2", CardAttributeUnit::getSmallCardBgByStar(3), true},
        {{4, 2002, 1},
         ConfigDataManager::getInstance()->getEquipmentCfg(2002)->icon_path,
         "Shield*1",
         CardAttributeUnit::getSmallCardBgByStar(4),
         true},
        {{5, 3001, 4}, itemIcon, "Potion*4", "", true},
        {{3, 1999, 2}, "", "", "", true},  // no such knight
        {{5, 3999, 2}, "", "", "", true},
        {{6, 7, 9}, base + "21.png", "Lucky pack", "", true},  // no count for a drop package
        {{6, 8, 9}, "", "", "", true},
        {{7, 1, 3}, base + "knight.png", "1-star knight*3", "", true},
        {{7, 7, 3}, base + "knight.png", "knight*3", "", true},  // beyond the six star texts
        {{8, 6, 1}, base + "equip.png", "6-star equipment*1", "", true},
        {{10, 6, 1}, base + "equip.png", "6-star armour*1", "", true},
        {{12, 1, 2}, base + "equip.png", "1-star ring*2", "", true},
        {{13, 1, 2}, "", "", "", false},
        {{0, 1, 2}, "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.award.type) + " value " + std::to_string(c.award.value));
        const AwardIconInfo info = DynamicActivityModel::getAwardIconInfo(&c.award);
        EXPECT_EQ(c.icon, info.icon);
        EXPECT_EQ(c.text, info.text);
        EXPECT_EQ(c.frame, info.frame);
        EXPECT_EQ(c.valid, info.valid);
        const AwardIconInfo ranked = RankingActivityModel::getAwardIconInfo(&c.award);
        EXPECT_EQ(info.text, ranked.text);
        EXPECT_EQ(info.icon, ranked.icon);
    }
    EXPECT_FALSE(knightIcon.empty());
    const AwardIconInfo none = DynamicActivityModel::getAwardIconInfo(nullptr);
    EXPECT_FALSE(none.valid);
    EXPECT_EQ("", none.icon + none.text + none.frame);
}

TEST(AwardIconsTest, RewardTextsNameTheRewardAndItsCount) {
    struct Case {
        uint32_t type, value, size;
        std::string text;
    };
    const Case cases[] = {
        {1, 0, 20, "Gold*20"},
        {2, 0, 7, "Money*7"},
        {3, 1002, 1, "Merlin*1"},
        {4, 2001, 2, "Sword*2"},
        {5, 3001, 3, "Potion*3"},
        {3, 1999, 1, ""},
        {6, 7, 1, ""},
        {9, 1, 1, ""},
    };
    for (const Case& c : cases) {
        out_base::ConfigurableActivityReward reward;
        reward.set_type(c.type);
        reward.set_value(c.value);
        reward.set_size(c.size);
        EXPECT_EQ(c.text, DynamicActivityModel::getRewardText(&reward)) << c.type << "/" << c.value;
    }
    EXPECT_EQ("", DynamicActivityModel::getRewardText(nullptr));
}

}  // namespace
