// The rules the blood-battle pages show: the stages to the next buff stage, the bonuses in tenths
// of a percent, the tip of a bought buff, which monster a battle button fights, the ranking's name
// line and the tables each mode reads.
#include <gtest/gtest.h>

#include "BloodBattleBuffConfig.h"
#include "BloodBattleConfig.h"
#include "BloodBattleInfo.h"
#include "BloodBattleMonster.h"
#include "BloodBattleParts.h"
#include "BloodBattleRankItem.h"
#include "brel.pb.h"

namespace {

TEST(BloodBattlePagesRulesTest, TheStagesToTheNextBuffStageCountDownFromThree) {
    const struct {
        int stage;
        const char* text;
    } cases[] = {{1, "Stage 1: 3 to go"}, {2, "Stage 2: 2 to go"},   {3, "Stage 3: 1 to go"}, {4, "Stage 4: 3 to go"},
                 {5, "Stage 5: 2 to go"}, {10, "Stage 10: 3 to go"}, {0, "Stage 0: 3 to go"}};
    for (const auto& c : cases) EXPECT_EQ(BloodBattleParts::stageText(c.stage), c.text) << c.stage;
}

TEST(BloodBattlePagesRulesTest, BonusesAreTenthsOfAPercent) {
    const struct {
        int tenths;
        const char* text;
    } cases[] = {{0, "0.0%"}, {5, "0.5%"}, {60, "6.0%"}, {125, "12.5%"}};
    for (const auto& c : cases) EXPECT_EQ(BloodBattleParts::percentText(c.tenths), c.text) << c.tenths;
}

TEST(BloodBattlePagesRulesTest, ABoughtBuffsTipShowsTheRunsBonusOfItsKind) {
    brel::S2C_DeadBattleInfo message;
    message.set_att(65);
    message.set_def(30);
    BloodBattleInfo run;
    run.initWithMessage(message);
    const struct {
        int type;
        const char* tip;
    } cases[] = {
        {1, "Attack +6.5%"}, {2, "Defence +3.0%"}, {3, "Attack +6.5%Defence +3.0%"}, {0, "Attack +6.5%Defence +3.0%"}};
    for (const auto& c : cases) {
        BloodBattleBuffCfg buff;
        buff.buff_type = c.type;
        EXPECT_EQ(BloodBattleParts::buffTipText(run, buff), c.tip) << c.type;
    }
}

TEST(BloodBattlePagesRulesTest, TheButtonTaggedOneFightsTheFirstMonsterAndOthersTheThird) {
    const struct {
        int tag;
        int monster;
    } cases[] = {{1, 11}, {2, 12}, {3, 13}, {0, 13}, {9, 13}};
    for (const auto& c : cases) EXPECT_EQ(BloodBattleMonster::monsterOfButton(c.tag, 11, 12, 13), c.monster) << c.tag;
}

TEST(BloodBattlePagesRulesTest, TheRankingNameKeepsTwoSpacesBeforeTheLevel) {
    EXPECT_EQ(BloodBattleRankItem::nameText("Aldric", 12), "Aldric  (LV 12)");
    EXPECT_EQ(BloodBattleRankItem::nameText("", 0), "  (LV 0)");
}

TEST(BloodBattlePagesRulesTest, EachModeReadsItsOwnTablesAndToken) {
    using namespace BloodBattleParts;
    ASSERT_TRUE(buffRow(kFirstMode, 1) && buffRow(kSecondMode, 1));
    EXPECT_EQ(buffRow(kFirstMode, 1)->star_count, 3);
    EXPECT_EQ(buffRow(kSecondMode, 1)->star_count, 4);
    EXPECT_EQ(buffRow(kFirstMode, 2), nullptr);
    ASSERT_TRUE(stageRow(kFirstMode, 1) && stageRow(kSecondMode, 1));
    EXPECT_EQ(stageRow(kFirstMode, 1)->monster_1_id, 511);
    EXPECT_EQ(stageRow(kSecondMode, 1)->monster_1_id, 601);
    EXPECT_EQ(braveTokenItem(kFirstMode), 3014);
    EXPECT_EQ(braveTokenItem(kSecondMode), 3010);
}

}  // namespace
