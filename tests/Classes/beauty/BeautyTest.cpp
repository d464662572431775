// The beauty texts and rules on tables of their own: the condition texts, the value formula and
// its percentage, the tips with placeholders filled at their first occurrence only, the paging,
// the stars, the rank suffix and when love is possible.
#include "BeautyTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "BeautyCell.h"
#include "BeautyConfigTable.h"
#include "BeautyInfo.h"
#include "BeautyInfoPage.h"
#include "BeautyRankItem.h"
#include "BeautyTableView.h"
#include "out_base.pb.h"
#include "ConfigDataManager.h"
#include "DataManager.h"
#include "TableXml.h"
#include "brel.pb.h"
#include "platform/CCFileUtils.h"
#include "testsupport/TempTable.h"

namespace {

class BeautyTablesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/beautytextsXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        ASSERT_TRUE(writeTableFile(m_dir + "/zconfig/words_info.xml",
                                   tableXml({{{"id", "45000"}, {"comment", "Level #1# opens her"}},
                                             {{"id", "45001"}, {"comment", "Clear #1#"}},
                                             {{"id", "45002"}, {"comment", "Win #1# times, #1# in a row"}},
                                             {{"id", "45004"}, {"comment", "Open #1# and #2#"}},
                                             {{"id", "45005"}, {"comment", "Reach #1#"}},
                                             {{"id", "45006"}, {"comment", " or pay #1#"}},
                                             {{"id", "45042"}, {"comment", "Any time"}},
                                             {{"id", "45043"}, {"comment", "Money #1#. "}},
                                             {{"id", "45044"}, {"comment", "#1# x#2#"}},
                                             {{"id", "45049"}, {"comment", "Attack #1#, defence #2#"}},
                                             {{"id", "45051"}, {"comment", "money #1#"}},
                                             {{"id", "45052"}, {"comment", "exp #1#"}},
                                             {{"id", "45053"}, {"comment", "energy #1#"}},
                                             {{"id", "45054"}, {"comment", "physics #1#"}}})));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
        ConfigDataManager* config = ConfigDataManager::getInstance();
        loadTempTable({{{"id", "2"}, {"name", "The Bridge"}}},
                      [config](const std::string& path) { return config->loadTaskCfgs(path); });
        loadTempTable({{{"id", "5001"}, {"name", "Potion"}}},
                      [config](const std::string& path) { return config->loadGameItemCfgs(path); });
        loadTempTable({{{"id", "100"},
                        {"name", "Rose"},
                        {"name_id", "1"},
                        {"star", "0"},
                        {"max_level", "30"},
                        {"hierarchy1", "r"}},
                       {{"id", "101"}, {"name", "Rose Bright"}, {"name_id", "1"}, {"star", "1"}, {"hierarchy1", "r"}},
                       {{"id", "300"}, {"name", "Lily"}, {"name_id", "3"}, {"star", "0"}, {"hierarchy1", "l"}}},
                      [](const std::string& path) { return BeautyConfigTable::getInstance()->load(path); });
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

private:
    std::string m_dir;
};

testing::Environment* const kTables = testing::AddGlobalTestEnvironment(new BeautyTablesEnvironment);

TEST(BeautyTextsTest, OpenConditionsReadByTheirTypes) {
    struct Case {
        int type;
        const char* value;
        int type2;
        const char* value2;
        const char* text;
    };
    const Case cases[] = {
        {0, "9", 0, "", ""},
        {0, "9", 1, "300", " or pay 300"},             // the second condition alone
        {1, "ignored", 0, "", "Any time"},             // type 1 ignores its value
        {2, "3", 0, "", "Clear The Bridge"},           // the task one below the number
        {3, "5", 0, "", "Win 5 times, #1# in a row"},  // only the first placeholder
        {4, "7", 0, "", ""},                           // a text the tables lack
        {5, "1,3", 0, "", "Open Rose and Lily"},       // the star-0 rows of both name ids
        {7, "the top", 1, "50", "Reach the top or pay 50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, getBeautyOpenConditionText(c.type, c.value, c.type2, c.value2)) << "type " << c.type;
    EXPECT_EQ("Level 15 opens her", getBeautyUnlockLevelText(15));
}

TEST(BeautyTextsTest, TheLevelValueGrowsFromTheStarsBaseLevel) {
    struct Case {
        int star;
        int baseLevel;
    };
    for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{1, 10}, Case{2, 20}, Case{9, 90}, Case{10, 100}, Case{12, 100}})
        EXPECT_EQ(c.baseLevel, getBeautyStarBaseLevel(c.star)) << "star " << c.star;
    EXPECT_EQ(125, getBeautyLevelValue(100, 25, 5, 2));
    EXPECT_EQ("12.50%", getBeautyBuffValueText(100, 25, 5, 2));
    EXPECT_EQ("1.50%", getBeautyBuffValueText(15, 1, 3, 0));
}

TEST(BeautyTextsTest, BuffIconsAndTipsFollowTheBuffType) {
    struct Case {
        int type;
        const char* icon;
        const char* tip;
    };
    const Case cases[] = {{1, "icon_40_exp_addition.png", "exp 2.00%"},
                          {2, "icon_40_money_addition.png", "money 2.00%"},
                          {3, "icon_40_energy_resume.png", "energy 2.00%"},
                          {4, "icon_40_physics_resume.png", "physics 2.00%"},
                          {9, "icon_40_physics_resume.png", "physics 2.00%"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(c.icon, getBeautyBuffIcon(c.type));
        EXPECT_EQ(c.tip, getBeautyBuffTipText(c.type, "2.00%"));
    }
}

TEST(BeautyTextsTest, ResultTipsNameTheWonItemsAndValues) {
    out_base::Item potion;
    potion.set_id(77);
    potion.set_item_info_id(5001);
    potion.set_stack_size(3);
    DataManager::getInstance()->addItem(potion);
    EXPECT_EQ("Attack 40, defence 30", getBeautyLoveTipText(40, 30));
    EXPECT_EQ("Money 250. ", getBeautyPlayMoneyText(250));
    EXPECT_EQ("Potion x2", getBeautyPlayItemText(77, 2));
    EXPECT_EQ("#1# x#2#", getBeautyPlayItemText(78, 2));  // not held: left unfilled
    EXPECT_EQ("Potion x50", getBeautyItemRewardText(5001, 50));
    for (int i = 0; i < 20; ++i) {
        const int sound = getRandomBeautyPlaySound();
        EXPECT_TRUE(sound >= 30 && sound <= 32) << sound;
    }
    EXPECT_EQ(34, getBeautyLoveSound());
}

}  // namespace

namespace {

TEST(BeautyRulesTest, ADragOfAThirdOfTheWindowTurnsOnePage) {
    struct Case {
        int page;
        float startX;
        float endX;
        int turnedTo;
    };
    const Case cases[] = {
        {2, -1280, -1480, 2},  // 200 points: springs back
        {2, -1280, -1494, 3},  // 214 points to the left: the next page
        {2, -1280, -1066, 1},  // 214 points to the right: the page before
        {0, 0, 300, 0},        // not before the first page
        {7, -4480, -4800, 7},  // not after the last
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.turnedTo, BeautyTableView::pageAfterDrag(c.page, c.startX, c.endX, 8, 640))
            << c.startX << " to " << c.endX;
}

TEST(BeautyRulesTest, StarsAboveFiveTakeThePlacesOfTheFirstFive) {
    struct Case {
        int star;
        std::string shown;  // the tags 1 to 10, 1 for a shown star
    };
    const Case cases[] = {{0, "0000000000"}, {5, "1111100000"}, {7, "0011111000"}, {10, "0000011111"}};
    for (const Case& c : cases) {
        std::string shown;
        for (int tag = 1; tag <= 10; ++tag) shown += BeautyInfoPage::isStarShown(tag, c.star) ? '1' : '0';
        EXPECT_EQ(c.shown, shown) << "star " << c.star;
    }
}

TEST(BeautyRulesTest, TheRankSuffixStandsRightOfSmallRanksAndCloserOfLargeOnes) {
    EXPECT_EQ(25, BeautyRankItem::suffixOffset(4, 20));
    EXPECT_EQ(25, BeautyRankItem::suffixOffset(9, 20));
    EXPECT_EQ(35, BeautyRankItem::suffixOffset(12, 40));
}

TEST(BeautyRulesTest, LoveWaitsForTheTopLevelOfABeautyNotYetLoved) {
    struct Case {
        uint32_t level;
        uint32_t star;
        uint32_t loveNum;
        bool canLove;
    };
    const Case cases[] = {{29, 0, 0, false}, {30, 0, 0, true}, {30, 0, 1, false}, {30, 10, 0, false}};
    for (const Case& c : cases) {
        out_base::Beauty message;
        message.set_id(1);
        message.set_info_id(100);
        message.set_level(c.level);
        message.set_star(c.star);
        message.set_love_num(c.loveNum);
        BeautyInfo beauty;
        beauty.initWithMessage(message);
        EXPECT_EQ(c.canLove, BeautyCell::canLove(&beauty)) << c.level << " " << c.star << " " << c.loveNum;
    }
    EXPECT_FALSE(BeautyCell::canLove(nullptr));
}

}  // namespace
