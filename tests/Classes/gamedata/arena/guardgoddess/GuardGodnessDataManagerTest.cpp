#include "GuardGodnessDataManager.h"
#include "NotificationIds.h"

#include "DataManager.h"
#include "GuardGodnessConfig.h"
#include "GuardGodnessReceivers.h"
#include "GuardGodnessSenders.h"
#include "IBattleStarter.h"
#include "brel.pb.h"
#include "testsupport/DemoWorldReplies.h"
#include "testsupport/TempTable.h"

namespace gamestate_test {
namespace {

struct RecordingBattles : IBattleStarter {
    std::vector<uint32_t> played;  // the results handed over
    void playGuide(const brel::S2C_Guide&) override {}
    void playLoot(const brel::S2C_Loot&) override {}
    void playArena(const brel::S2C_Arena&) override {}
    void playExecuteTask(const brel::S2C_ExecuteTask&, bool) override {}
    void playGGBattleResult(const brel::S2C_GGBattleResult& message) override { played.push_back(message.ret()); }
};

class GuardGodnessDataManagerTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerGuardGodnessReceivers(dispatcher); }
    void SetUp() override {
        DemoWorldTest::SetUp();
        static bool loaded = false;
        if (!loaded)
            loadTempTable({{{"id", "1"}, {"num", "1"}}, {{"id", "2"}, {"num", "3"}}},
                          [](const std::string& path) { return GuardGodnessConfig::getInstance()->load(path); });
        loaded = true;
        GameServices::setBattles(&battles);
    }
    void TearDown() override {
        GameServices::setBattles(nullptr);
        DemoWorldTest::TearDown();
    }
    void stage(uint32_t infoId, bool battled, uint32_t ret = 0) {
        brel::S2C_GGBattleInfo message;
        message.set_ret(ret);
        message.set_info_id(infoId);
        message.set_battle_flag(battled ? 1 : 0);
        deliver(brel::ID_S2C_GGBattleInfo, message);
    }

    GuardGodnessDataManager* manager = GuardGodnessDataManager::getInstance();
    RecordingBattles battles;
};

// The only test that sees the manager before its first message.
TEST_F(GuardGodnessDataManagerTest, CallsLeftDependOnLevelStageAndBattle) {
    DataManager::getInstance()->getRoleInfo().level = 15;
    if (!manager->getBattleInfo()) {
        EXPECT_EQ(5, manager->getRemainingCount());
        manager->clearCooldown();  // nothing to clear yet
        EXPECT_EQ(nullptr, manager->getBattleInfo());
    }
    stage(1, false);
    EXPECT_EQ(5, manager->getRemainingCount());
    stage(1, true);
    EXPECT_EQ(4, manager->getRemainingCount());
    stage(2, true);
    EXPECT_EQ(2, manager->getRemainingCount());
    stage(9, false);  // no table row
    EXPECT_EQ(6, manager->getRemainingCount());
    DataManager::getInstance()->getRoleInfo().level = 14;
    EXPECT_EQ(0, manager->getRemainingCount());
    EXPECT_EQ((std::vector<int>{kGuardGoddessInfo, kGuardGoddessInfo, kGuardGoddessInfo, kGuardGoddessInfo}),
              observer.ids());
}

TEST_F(GuardGodnessDataManagerTest, TheStateFollowsTheFlagsAndEndsTheStage) {
    struct Case {
        bool end, boss, battle;
        int cd;
        int state;
        int cdAfter;
        bool battleAfter;
    };
    const Case cases[] = {
        {true, false, false, 30, 4, 0, true},    {true, false, true, 30, 4, 0, true},
        {true, true, true, 30, 4, 0, true},      {true, true, false, 30, 2, 30, false},
        {false, true, false, 30, 2, 30, false},  {false, true, true, 0, 2, 0, true},
        {false, false, true, 30, 1, 30, true},   {false, false, true, 0, 4, 0, true},
        {false, false, false, 30, 1, 30, false}, {false, false, false, 0, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.end << c.boss << c.battle << " cd " << c.cd);
        brel::S2C_GGBattleInfo message;
        message.set_ret(0);
        message.set_end_flag(c.end);
        message.set_boss_flag(c.boss);
        message.set_battle_flag(c.battle);
        message.set_cd(c.cd);
        manager->updateBattleInfo(message);
        GuardGodnessBattleInfo* info = manager->getBattleInfo();
        EXPECT_EQ(c.state, info->getState());
        EXPECT_EQ(c.cdAfter, info->getCd());
        EXPECT_EQ(c.battleAfter, info->getBattleFlag());
    }
}

TEST_F(GuardGodnessDataManagerTest, AStageIsStoredWholeWhateverItsResult) {
    brel::S2C_GGBattleInfo message;
    message.set_ret(3);
    message.set_info_id(2);
    message.set_award_money(40);
    message.set_cd((uint64_t(1) << 32) + 25);  // the low 32 bits
    message.set_name("Vivian");
    message.mutable_knight()->set_id(4);
    message.mutable_knight()->set_knight_info_id(1004);
    message.set_item_id(3001);
    message.set_item_size(2);
    message.mutable_card()->set_id(8);
    message.mutable_card()->set_type(1);
    deliver(brel::ID_S2C_GGBattleInfo, message);
    GuardGodnessBattleInfo* info = manager->getBattleInfo();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(2, info->getInfoId());
    EXPECT_EQ(40, info->getAwardMoney());
    EXPECT_EQ(25, info->getCd());
    EXPECT_EQ("Vivian", info->getName());
    EXPECT_EQ(1004, info->getKnightInfo()->getKnightInfoId());
    EXPECT_EQ(3001, info->getItemId());
    EXPECT_EQ(2, info->getItemSize());
    EXPECT_EQ(8, info->getCardId());
    EXPECT_EQ(1, info->getCardType());
    EXPECT_TRUE(ui.errors.empty());

    // A later stage without knight or card leaves none of the earlier ones.
    stage(1, false, 0);
    EXPECT_EQ(0, info->getKnightInfo()->getKnightInfoId());
    EXPECT_EQ(0, info->getCardId());
    EXPECT_EQ("", info->getName());
    manager->clearCooldown();
    EXPECT_EQ(0, info->getCd());
}

TEST_F(GuardGodnessDataManagerTest, AFoughtBattleGoesToTheBuilderAndClosesTheLoadingPage) {
    brel::S2C_GGBattleResult result;
    result.set_ret(12);
    deliver(brel::ID_S2C_GGBattleResult, result);
    EXPECT_EQ(std::vector<uint32_t>{12}, battles.played);  // failures too: the builder shows them
    EXPECT_EQ(std::vector<int>{kGuardGoddessFought}, observer.ids());
    EXPECT_EQ(1, ui.loadingPageHidden);
    EXPECT_TRUE(ui.errors.empty());
    deliverBody(brel::ID_S2C_GGBattleResult, "\x08");  // cut short: nothing at all
    EXPECT_EQ(1u, battles.played.size());
    EXPECT_EQ(1, ui.loadingPageHidden);
}

TEST_F(GuardGodnessDataManagerTest, TheWorldsStageFillsTheManager) {
    GuardGodnessSenders::sendEnterGGBattleUI();
    EXPECT_EQ(1, answerRequests());
    const brel::S2C_GGBattleInfo& expected = world.state<brel::S2C_GGBattleInfo>();
    GuardGodnessBattleInfo* info = manager->getBattleInfo();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(int(expected.info_id()), info->getInfoId());
    EXPECT_EQ(expected.name(), info->getName());
    EXPECT_EQ(1, info->getState());  // cooling down
    EXPECT_EQ(std::vector<int>{kGuardGoddessInfo}, observer.ids());
    // The post carries the stage it stored.
    EXPECT_EQ(observer.posted[0].data, info);
}

}  // namespace
}  // namespace gamestate_test
