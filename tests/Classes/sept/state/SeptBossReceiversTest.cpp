#include "SeptWarReceivers.h"
#include "NotificationIds.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "ISeptBattles.h"
#include "SeptBossBattleDataManager.h"
#include "SeptServices.h"
#include "SeptTechnologyDataManager.h"
#include "brel.pb.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

const uint32_t kPlayer = 10001;

// Posts a marker when the battle is handed over, so the order against the notifications shows.
struct MarkingBattles : ISeptBattles {
    void playExecuteSeptTask(const brel::S2C_ExecuteSeptTask&) override {}
    void playSeptBattleChallenge(const brel::S2C_SeptBattleChallenge&) override {}
    void playKillSeptBossBattle(const brel::S2C_KillSeptBossBattle&) override {
        NotificationManager::getInstance()->postNotification(-1);
    }
    void playKillSeptPoint(const brel::S2C_KillSeptPoint&) override {}
};

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

void sortInfo(out_base::SeptBossBattleSortInfo* info, uint32_t id, uint32_t damage, uint32_t rank = 0,
              uint32_t killer = 0) {
    info->set_id(id);
    info->set_name("m" + std::to_string(id));
    info->set_level(5);
    info->set_rank(rank);
    info->set_damage(damage);
    info->set_last_killer(killer);
    info->mutable_pk()->set_id(id);
}

brel::S2C_GetSeptBossBattleInfo battleInfo(uint32_t flag, uint32_t cd, uint32_t remain) {
    brel::S2C_GetSeptBossBattleInfo info;
    info.set_ret(0);
    info.set_info_id(7);
    info.set_battle_flag(flag);
    info.set_boss_hp(5000);
    info.set_battle_cd(cd);
    info.set_remain_time(remain);
    return info;
}

class SeptBossTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerSeptWarReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        SeptServices::setBattles(&battles);
        DataManager::getInstance()->getRoleInfo().id = kPlayer;
    }
    void TearDown() override {
        boss->clear();
        SeptServices::setBattles(nullptr);
        GameStateTest::TearDown();
    }
    std::vector<uint32_t> sortIds() {
        std::vector<uint32_t> ids;
        for (unsigned i = 0; boss->getSort(i); ++i) {
            EXPECT_EQ(i + 1, boss->getSort(i)->getRank());
            ids.push_back(boss->getSort(i)->getId());
        }
        return ids;
    }
    MarkingBattles battles;
    SeptBossBattleDataManager* boss = SeptBossBattleDataManager::getInstance();
};

TEST_F(SeptBossTest, TheCountdownRunsOnlyWhileThereIsTimeLeft) {
    deliver(brel::ID_S2C_GetSeptBossBattleInfo, battleInfo(1, 0, 0));
    EXPECT_FALSE(boss->isCountdownRunning());
    deliver(brel::ID_S2C_GetSeptBossBattleInfo, battleInfo(1, 2, 5));
    ASSERT_TRUE(boss->isCountdownRunning());
    scheduler()->update(0);
    for (int second = 1; second <= 5; ++second) scheduler()->update(1.0f);
    EXPECT_EQ(0u, boss->getSeptBossBattleInfo()->getRemainTime());
    EXPECT_EQ(0u, boss->getSeptBossBattleInfo()->getBattleCd());
    EXPECT_FALSE(boss->isCountdownRunning());
    deliver(brel::ID_S2C_GetSeptBossBattleInfo, battleInfo(1, 0, 9));
    deliver(brel::ID_S2C_GetSeptBossBattleInfo, battleInfo(0, 0, 9));  // no battle: stopped
    EXPECT_FALSE(boss->isCountdownRunning());
    EXPECT_EQ(5000u, boss->getSeptBossBattleInfo()->getBossHp());
    EXPECT_EQ((std::vector<int>(4, kSeptBossInfo)), observer.ids());
}

TEST_F(SeptBossTest, TheLiveRankingFollowsTheDamage) {
    brel::S2C_GetSeptBossBattleInfo info = battleInfo(1, 0, 0);
    sortInfo(info.add_sort_info(), 1, 50);
    sortInfo(info.add_sort_info(), 2, 80);
    sortInfo(info.add_sort_info(), 1, 90);  // the same member again: the later line counts
    sortInfo(info.add_sort_info(), 3, 80);
    out_base::SeptBossBattleMsg* hit = info.add_msg();
    hit->set_type(3);
    for (const char* text : {"m2", "boss", "1234"}) hit->add_info(text);
    deliver(brel::ID_S2C_GetSeptBossBattleInfo, info);
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 3}), sortIds());  // equal damages keep their order
    ASSERT_EQ(1u, boss->getMessageCount());
    EXPECT_EQ("m2 hit boss for 1234", boss->getMessage(0)->getText());
    EXPECT_EQ(1234u, boss->getRandomDamage());
    EXPECT_EQ(nullptr, boss->getMessage(1));

    brel::S2C_UpdateSeptBossBattleInfo update;
    update.set_boss_hp(4000);
    update.mutable_simple_info()->set_id(9);
    update.mutable_simple_info()->set_name("newcomer");
    update.mutable_simple_info()->set_damage(85);
    update.mutable_simple_info()->mutable_pk()->set_id(9);
    update.mutable_simple_info()->mutable_pk()->set_knight_info_id(1003);
    deliver(brel::ID_S2C_UpdateSeptBossBattleInfo, update);
    update.mutable_simple_info()->set_id(3);
    update.mutable_simple_info()->set_damage(15);
    deliver(brel::ID_S2C_UpdateSeptBossBattleInfo, update);
    EXPECT_EQ((std::vector<uint32_t>{3, 1, 9, 2}), sortIds());  // 3 grew to 95
    EXPECT_EQ(1003, boss->getSort(2)->getPreviewKnight().getKnightInfoId());
    EXPECT_EQ(0u, boss->getSort(2)->getLevel());
    EXPECT_EQ(4000u, boss->getSeptBossBattleInfo()->getBossHp());
}

TEST_F(SeptBossTest, TheFinalRankingListsThePlayerTheKillerAndTheTopThreeApart) {
    brel::S2C_GetSeptBossBattleStatic ranking;
    ranking.set_ret(0);
    sortInfo(ranking.add_sort_info(), 20, 900, 1);
    sortInfo(ranking.add_sort_info(), kPlayer, 700, 2, 1);  // the player, killer and second
    sortInfo(ranking.add_sort_info(), 21, 500, 3);
    sortInfo(ranking.add_sort_info(), 22, 100, 4);
    deliver(brel::ID_S2C_GetSeptBossBattleStatic, ranking);
    std::vector<std::pair<uint32_t, uint32_t>> lines;
    for (unsigned i = 0; boss->getFinalRanking(i); ++i)
        lines.push_back({boss->getFinalRanking(i)->getId(), boss->getFinalRanking(i)->order});
    EXPECT_EQ((std::vector<std::pair<uint32_t, uint32_t>>{
                  {kPlayer, 1}, {kPlayer, 2}, {20, 3}, {kPlayer, 4}, {21, 5}, {22, 6}}),
              lines);
    EXPECT_EQ(0u, boss->getFinalRanking(0)->getLastKiller());
    EXPECT_EQ(1u, boss->getFinalRanking(1)->getLastKiller());
    EXPECT_EQ(0u, boss->getFinalRanking(1)->getRank());
    EXPECT_EQ(kPlayer, boss->findFinalRanking(kPlayer)->getId());
    EXPECT_EQ(std::vector<int>{kSeptBossRanking}, observer.ids());
}

TEST_F(SeptBossTest, CallingFightingAndTheEnd) {
    brel::S2C_OpenSeptBossBattle open;
    open.set_ret(0);
    open.set_tech_id(3);
    open.set_call_num(1);
    open.set_name("Aldric");
    open.set_open_money(200);
    deliver(brel::ID_S2C_OpenSeptBossBattle, open);
    EXPECT_EQ(1, SeptTechnologyDataManager::getInstance()->getCallNum());
    EXPECT_EQ(std::vector<uint32_t>{brel::ID_C2S_GetSeptBossBattleInfo}, connection.commands());
    EXPECT_EQ(std::vector<std::string>{"cost 200 and #2#"}, ui.confirmations);
    brel::S2C_SeptBossBattleNotify notice;
    notice.set_id(1);
    notice.set_name("Brenna");
    deliver(brel::ID_S2C_SeptBossBattleNotify, notice);
    EXPECT_EQ((std::vector<std::string>{"Aldric called the boss", "Brenna called the boss"}), ui.tips);

    brel::S2C_KillSeptBossBattle kill;
    kill.set_ret(0);
    kill.set_battle_cd(40);
    deliver(brel::ID_S2C_KillSeptBossBattle, kill);
    EXPECT_EQ(40u, boss->getSeptBossBattleInfo()->getBattleCd());
    brel::S2C_ClearSeptBossBattleCD cleared;
    cleared.set_ret(0);
    deliver(brel::ID_S2C_ClearSeptBossBattleCD, cleared);
    EXPECT_EQ(0u, boss->getSeptBossBattleInfo()->getBattleCd());

    brel::S2C_EndSeptBossBattleInfo end;
    end.set_info_id(7);
    end.set_result(2);  // not a defeat of the boss: only 1 counts
    end.set_is_award(1);
    deliver(brel::ID_S2C_EndSeptBossBattleInfo, end);
    EXPECT_EQ("boss defeated", ui.tips.back());
    EXPECT_FALSE(boss->getEndResult());
    EXPECT_TRUE(boss->getSeptBossBattleInfo()->isAward());
    brel::S2C_GetSeptBossBattleLastAward award;
    award.set_ret(0);
    award.set_rank(2);
    award.set_rank_money(50);
    award.set_is_killer(1);
    award.set_kill_money(10);
    deliver(brel::ID_S2C_GetSeptBossBattleLastAward, award);
    EXPECT_EQ("rank 2: money 50; killed: money 10", ui.confirmations.back());
    EXPECT_FALSE(boss->getSeptBossBattleInfo()->isAward());
    EXPECT_EQ(
        (std::vector<int>{kSeptBossOpened, kSeptBossCooldown, -1, kSeptBossCooldown, kSeptBossEnded, kSeptBossAwarded}),
        observer.ids());
}

}  // namespace
}  // namespace gamestate_test
