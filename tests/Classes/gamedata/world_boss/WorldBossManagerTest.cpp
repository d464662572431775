#include "WorldBossManager.h"
#include "NotificationIds.h"

#include <algorithm>

#include "ActivityReceivers.h"
#include "BossMessageConfig.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "DataManager.h"
#include "IBattleStarter.h"
#include "PresentationHelpers.h"
#include "WorldBossSenders.h"
#include "WorldBossReceivers.h"
#include "brel.pb.h"
#include "testsupport/DemoWorldReplies.h"
#include "testsupport/TempTable.h"

namespace gamestate_test {
namespace {

const uint32_t kOwnRole = 10001;

out_base::WorldBossBattleSortInfo sortInfo(uint32_t id, uint32_t rank, uint32_t damage, uint32_t killer = 0) {
    out_base::WorldBossBattleSortInfo info;
    info.set_id(id);
    info.set_name("P" + std::to_string(id));
    info.set_level(10);
    info.set_rank(rank);
    info.mutable_pk()->set_id(id);
    info.mutable_pk()->set_knight_info_id(1001);
    info.set_damage(damage);
    info.set_last_killer(killer);
    return info;
}

void addLine(google::protobuf::RepeatedPtrField<out_base::WorldBossBattleMsg>* lines, uint32_t type,
             std::vector<std::string> values) {
    out_base::WorldBossBattleMsg* line = lines->Add();
    line->set_type(type);
    for (const std::string& value : values) line->add_info(value);
}

brel::S2C_GetWorldBossBattleInfo battle(uint32_t flag, uint32_t cd, uint32_t remain) {
    brel::S2C_GetWorldBossBattleInfo message;
    message.set_ret(0);
    message.set_info_id(1);
    message.set_battle_flag(flag);
    message.set_boss_hp(1000);
    message.set_battle_cd(cd);
    message.set_remain_time(remain);
    return message;
}

struct RecordingBattles : IBattleStarter {
    int played = 0;
    void playGuide(const brel::S2C_Guide&) override {}
    void playLoot(const brel::S2C_Loot&) override {}
    void playArena(const brel::S2C_Arena&) override {}
    void playExecuteTask(const brel::S2C_ExecuteTask&, bool) override {}
    void playKillWorldBossBattle(const brel::S2C_KillWorldBossBattle&) override { ++played; }
};

class WorldBossManagerTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override {
        registerActivityReceivers(dispatcher);
        registerWorldBossReceivers(dispatcher);
    }
    void SetUp() override {
        DemoWorldTest::SetUp();
        static bool loaded = false;
        if (!loaded)
            loadTempTable({{{"id", "3"}, {"title", "hit"}, {"words", "#1# hits for #3# (#1#)"}},
                           {{"id", "4"}, {"title", "two"}, {"words", "#2# after #1#"}}},
                          [](const std::string& path) { return WorldBossMessageConfig::getInstance()->load(path); });
        loaded = true;
        manager->clear();
        DataManager::getInstance()->getRoleInfo().id = kOwnRole;
        GameServices::setBattles(&battles);
    }
    void TearDown() override {
        manager->clear();
        GameServices::setBattles(nullptr);
        DemoWorldTest::TearDown();
    }
    // A new timer starts counting at the scheduler's next frame; each tick is then one second.
    void startClock() { engine::CCDirector::sharedDirector()->getScheduler()->update(0); }
    void tick() { engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f); }
    std::vector<std::string> sortNames() {
        std::vector<std::string> names;
        for (unsigned i = 0; i < manager->getSortCount(); ++i)
            names.push_back(manager->getSort(i)->getName() + "#" + std::to_string(manager->getSort(i)->getRank()));
        return names;
    }

    WorldBossManager* manager = WorldBossManager::getInstance();
    RecordingBattles battles;
};

TEST_F(WorldBossManagerTest, TheCountdownRunsWhileTheBattleHasTimeLeft) {
    manager->setBattleInfo(battle(1, 0, 0));
    EXPECT_FALSE(manager->isCountdownRunning());
    manager->setBattleInfo(battle(1, 2, 5));
    ASSERT_TRUE(manager->isCountdownRunning());
    startClock();
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_EQ(0u, manager->getWorldBossBattleInfo()->getBattleCd());
    EXPECT_EQ(1u, manager->getWorldBossBattleInfo()->getRemainTime());
    EXPECT_TRUE(manager->isCountdownRunning());
    tick();
    EXPECT_EQ(0u, manager->getWorldBossBattleInfo()->getRemainTime());
    EXPECT_FALSE(manager->isCountdownRunning());

    manager->setBattleInfo(battle(1, 0, 9));
    EXPECT_TRUE(manager->isCountdownRunning());
    manager->setBattleInfo(battle(0, 5, 9));  // no battle: stopped
    EXPECT_FALSE(manager->isCountdownRunning());
    startClock();
    tick();
    EXPECT_EQ(9u, manager->getWorldBossBattleInfo()->getRemainTime());
}

TEST_F(WorldBossManagerTest, TheLiveRankingFollowsTheDamage) {
    brel::S2C_GetWorldBossBattleInfo info = battle(1, 0, 0);
    *info.add_sort_info() = sortInfo(1, 0, 5);
    *info.add_sort_info() = sortInfo(2, 0, 3);
    *info.add_sort_info() = sortInfo(2, 0, 5);  // the later entry of player 2 wins
    *info.add_sort_info() = sortInfo(3, 0, 7);
    manager->setBattleInfo(info);
    EXPECT_EQ((std::vector<std::string>{"P3#1", "P2#2", "P1#3"}), sortNames());

    brel::S2C_UpdateWorldBossBattleInfo hit;
    hit.set_boss_hp(400);
    hit.mutable_simple_info()->set_id(9);
    hit.mutable_simple_info()->set_name("New");
    hit.mutable_simple_info()->mutable_pk()->set_id(9);
    hit.mutable_simple_info()->set_damage(6);
    deliver(brel::ID_S2C_UpdateWorldBossBattleInfo, hit);
    // Moving the new entry up swaps it with the first 5, which so passes the second.
    EXPECT_EQ((std::vector<std::string>{"P3#1", "New#2", "P1#3", "P2#4"}), sortNames());
    EXPECT_EQ(0u, manager->getSort(1)->getLevel());
    hit.mutable_simple_info()->set_id(1);
    hit.mutable_simple_info()->set_damage(10);
    deliver(brel::ID_S2C_UpdateWorldBossBattleInfo, hit);
    EXPECT_EQ("P1#1", sortNames()[0]);
    EXPECT_EQ(15u, manager->getSort(0)->getDamage());
    EXPECT_EQ(400u, manager->getWorldBossBattleInfo()->getBossHp());
    EXPECT_EQ(nullptr, manager->getSort(4));
    EXPECT_EQ((std::vector<int>{kWorldBossInfo, kWorldBossInfo}), observer.ids());
    for (const Posted& post : observer.posted) EXPECT_EQ(manager->getWorldBossBattleInfo(), post.data);
    EXPECT_EQ(2, ui.loadingPageHidden);
}

TEST_F(WorldBossManagerTest, CommentaryFillsItsTemplatesAndFeedsTheDamages) {
    brel::S2C_GetWorldBossBattleInfo info = battle(1, 0, 0);
    addLine(info.mutable_msg(), 3, {"Ann", "sword", "1234"});
    addLine(info.mutable_msg(), 4, {"one", "two", "three"});
    addLine(info.mutable_msg(), 8, {"x"});
    manager->setBattleInfo(info);
    ASSERT_EQ(3u, manager->getMessageCount());
    EXPECT_EQ("Ann hits for 1234 (#1#)", manager->getMessage(0)->getText());
    EXPECT_EQ("two after one", manager->getMessage(1)->getText());
    EXPECT_EQ("", manager->getMessage(2)->getText());
    EXPECT_EQ(nullptr, manager->getMessage(3));
    EXPECT_EQ(1234u, manager->getRandomDamage());  // the only damage reported

    brel::S2C_UpdateWorldBossBattleInfo more;
    more.set_boss_hp(1);
    more.mutable_simple_info()->set_id(5);
    more.mutable_simple_info()->set_name("E");
    more.mutable_simple_info()->mutable_pk()->set_id(5);
    more.mutable_simple_info()->set_damage(1);
    addLine(more.mutable_msg(), 3, {"Bo", "axe"});  // too few values: no damage
    manager->updateBattleInfo(more);
    EXPECT_EQ(4u, manager->getMessageCount());
    EXPECT_EQ(0, manager->getMessage(3)->getDamage());

    manager->setBattleInfo(battle(1, 0, 0));  // a new battle info starts the commentary afresh
    EXPECT_EQ(0u, manager->getMessageCount());
    for (int i = 0; i < 20; ++i) {
        const uint32_t made = manager->getRandomDamage();
        EXPECT_GE(made, 100u);
        EXPECT_LE(made, 599u);
    }
}

TEST_F(WorldBossManagerTest, TheTopThreeNamesJoinWithoutEmptyOnes) {
    struct Case {
        std::vector<std::string> names;
        std::string text;
    };
    const Case cases[] = {{{"X", "Y", "Z"}, "X,Y,Z"}, {{"X", "", "Z"}, "X,Z"}, {{"", "Y"}, ",Y"}, {{}, ""}};
    for (const Case& c : cases) {
        brel::S2C_GetWorldBossBattleInfo info = battle(0, 0, 0);
        for (const std::string& name : c.names) info.add_pre_three(name);
        manager->setBattleInfo(info);
        EXPECT_EQ(c.text, manager->getWorldBossBattleInfo()->getPreThreeText());
    }
}

TEST_F(WorldBossManagerTest, TheFinalRankingListsOwnKillerAndTopLinesFirst) {
    brel::S2C_GetWorldBossBattleStatic statistics;
    statistics.set_ret(0);
    *statistics.add_sort_info() = sortInfo(20, 11, 100);
    *statistics.add_sort_info() = sortInfo(kOwnRole, 7, 500, 1);
    *statistics.add_sort_info() = sortInfo(21, 1, 900);
    deliver(brel::ID_S2C_GetWorldBossBattleStatic, statistics);
    std::vector<std::string> lines;
    for (unsigned i = 0; i < manager->getFinalRankingCount(); ++i) {
        WorldBossBattleSort* line = manager->getFinalRanking(i);
        lines.push_back(std::to_string(line->id) + ":" + std::to_string(line->order) + ":" +
                        std::to_string(line->getRank()) + ":" + std::to_string(line->getLastKiller()));
    }
    EXPECT_EQ((std::vector<std::string>{"10001:1:7:0", "10001:2:0:1", "21:3:1:0", "10001:9:7:0", "20:13:11:0"}), lines);
    EXPECT_EQ(1u, manager->findFinalRanking(kOwnRole)->order);
    EXPECT_EQ(nullptr, manager->findFinalRanking(99));

    // Another player's killing blow: a killer line, and a top line when ranked.
    statistics.clear_sort_info();
    *statistics.add_sort_info() = sortInfo(22, 3, 100, 1);
    deliver(brel::ID_S2C_GetWorldBossBattleStatic, statistics);
    ASSERT_EQ(2u, manager->getFinalRankingCount());
    EXPECT_EQ(2u, manager->getFinalRanking(0)->order);
    EXPECT_EQ(1u, manager->getFinalRanking(0)->getLastKiller());
    EXPECT_EQ(5u, manager->getFinalRanking(1)->order);

    statistics.set_ret(6);
    deliver(brel::ID_S2C_GetWorldBossBattleStatic, statistics);
    EXPECT_EQ(2u, manager->getFinalRankingCount());
    EXPECT_EQ(std::vector<int>{6}, ui.errors);
    EXPECT_EQ((std::vector<int>{kWorldBossStatistics, kWorldBossStatistics}), observer.ids());
}

TEST_F(WorldBossManagerTest, TheEndIsAnnouncedOnTheNextFrame) {
    manager->setBattleInfo(battle(1, 4, 60));
    for (uint32_t award : {0u, 2u}) {
        SCOPED_TRACE(award);
        observer.clear();
        manager->getWorldBossBattleInfo()->setIsAward(award == 0);
        brel::S2C_EndWorldBossBattleInfo end;
        end.set_info_id(1);
        end.set_result(1);
        end.set_is_award(award);
        deliver(brel::ID_S2C_EndWorldBossBattleInfo, end);
        EXPECT_TRUE(observer.ids().empty());
        WorldBossBattleInfo* info = manager->getWorldBossBattleInfo();
        EXPECT_FALSE(manager->isBattleOpen());
        EXPECT_TRUE(manager->isBattleEnded());
        EXPECT_EQ(0u, info->getBattleCd() + info->getRemainTime());
        EXPECT_EQ(award != 0, info->isAward());
        nextFrame();
        EXPECT_EQ(std::vector<int>{kWorldBossEnded}, observer.ids());
    }
    manager->clear();
    EXPECT_FALSE(manager->isBattleEnded());
    EXPECT_FALSE(manager->isCountdownRunning());
}

TEST_F(WorldBossManagerTest, AttacksAndTheOpeningNoticeReachTheirReceivers) {
    manager->setBattleInfo(battle(1, 0, 0));
    brel::S2C_KillWorldBossBattle attack;
    attack.set_ret(0);
    attack.set_battle_cd(30);
    deliver(brel::ID_S2C_KillWorldBossBattle, attack);
    EXPECT_EQ(30u, manager->getWorldBossBattleInfo()->getBattleCd());
    EXPECT_EQ(1, battles.played);
    attack.set_ret(5);
    attack.set_battle_cd(99);
    deliver(brel::ID_S2C_KillWorldBossBattle, attack);
    EXPECT_EQ(30u, manager->getWorldBossBattleInfo()->getBattleCd());
    EXPECT_EQ(1, battles.played);
    EXPECT_EQ(std::vector<int>{kWorldBossFought}, observer.ids());

    deliver(brel::ID_S2C_WorldBossBattleNotify, brel::S2C_WorldBossBattleNotify());
    EXPECT_EQ(1u, ui.tips.size());
    EXPECT_EQ(std::vector<uint32_t>{brel::ID_C2S_GetWorldBossBattleInfo}, connection.commands());

    // A failed battle info closes the loading page and keeps the store.
    const int hidden = ui.loadingPageHidden;
    brel::S2C_GetWorldBossBattleInfo refused = battle(0, 0, 0);
    refused.set_ret(8);
    deliver(brel::ID_S2C_GetWorldBossBattleInfo, refused);
    EXPECT_EQ(hidden + 1, ui.loadingPageHidden);
    EXPECT_TRUE(manager->isBattleOpen());
    EXPECT_EQ((std::vector<int>{5, 8}), ui.errors);
}

// The activity notice of the world boss asks for the battle; a notice of another activity does not.
TEST_F(WorldBossManagerTest, TheWorldBossNoticeAsksForTheBattle) {
    brel::S2C_GetActivityNotify notice;
    notice.set_ret(0);
    notice.set_type(3);
    deliver(brel::ID_S2C_GetActivityNotify, notice);
    EXPECT_TRUE(connection.commands().empty());
    notice.set_type(2);
    notice.set_status(1);
    deliver(brel::ID_S2C_GetActivityNotify, notice);
    EXPECT_EQ(std::vector<uint32_t>{brel::ID_C2S_GetWorldBossBattleInfo}, connection.commands());
    EXPECT_EQ((std::vector<int>{kActivityNotice, kActivityNotice}), observer.ids());
}

TEST_F(WorldBossManagerTest, TheWorldsBattleAndStatisticsFillTheStore) {
    WorldBossSenders::sendGetWorldBossBattleInfo();
    WorldBossSenders::sendGetWorldBossBattleStatic();
    EXPECT_EQ(2, answerRequests());
    WorldBossBattleInfo* info = manager->getWorldBossBattleInfo();
    EXPECT_FALSE(manager->isBattleOpen());
    EXPECT_TRUE(info->isAward());
    EXPECT_EQ(world.state<brel::S2C_GetWorldBossBattleInfo>().pre_killer(), info->getPreKiller());
    const std::string topThree = info->getPreThreeText();
    EXPECT_EQ(2, std::count(topThree.begin(), topThree.end(), ','));
    ASSERT_NE(nullptr, manager->findFinalRanking(kOwnRole));
    EXPECT_EQ(1u, manager->getFinalRanking(0)->order);  // the player's own line leads
    EXPECT_EQ(1, ui.loadingPageHidden);                 // by the statistics only: the battle page keeps it for the info
    EXPECT_EQ((std::vector<int>{kWorldBossInfo, kWorldBossStatistics}), observer.ids());
    EXPECT_EQ(info, observer.posted[0].data);  // the battle goes with its post
}

TEST_F(WorldBossManagerTest, TheLastAwardIsShownOnceAndClearsTheFlag) {
    WorldBossSenders::sendGetWorldBossBattleInfo();
    answerRequests();
    ASSERT_TRUE(manager->getWorldBossBattleInfo()->isAward());
    observer.clear();

    WorldBossSenders::sendGetWorldBossBattleLastAward();
    // The stack of the award's item and the role with its money and soul, then the award.
    EXPECT_EQ(3, answerRequests());
    const std::string shown = worldBossLastAwardText(world.state<brel::S2C_GetWorldBossBattleLastAward>());
    EXPECT_EQ(std::vector<std::string>{shown}, ui.confirmations);
    EXPECT_FALSE(manager->getWorldBossBattleInfo()->isAward());
    EXPECT_EQ(std::vector<int>{kWorldBossLastAwardClaimed}, observer.ids());
    EXPECT_EQ(1, ui.loadingPageHidden);

    // Claimed already: the world refuses, and a refusal shows only its error and keeps the flag.
    manager->getWorldBossBattleInfo()->setIsAward(true);
    WorldBossSenders::sendGetWorldBossBattleLastAward();
    EXPECT_EQ(1, answerRequests());
    EXPECT_EQ(std::vector<int>{brel::RET_AWARD_NOT_EXIST}, ui.errors);
    EXPECT_EQ(1u, ui.confirmations.size());
    EXPECT_TRUE(manager->getWorldBossBattleInfo()->isAward());
    EXPECT_EQ(std::vector<int>{kWorldBossLastAwardClaimed}, observer.ids());
    EXPECT_EQ(2, ui.loadingPageHidden);
}

}  // namespace
}  // namespace gamestate_test
