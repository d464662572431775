#include "SeptWarReceivers.h"
#include "NotificationIds.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "ISeptBattles.h"
#include "SeptBattleDataManager.h"
#include "SeptDataManager.h"
#include "SeptServices.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

const uint32_t kOwnSept = 501;

struct CountingBattles : ISeptBattles {
    int points = 0;
    void playExecuteSeptTask(const brel::S2C_ExecuteSeptTask&) override {}
    void playSeptBattleChallenge(const brel::S2C_SeptBattleChallenge&) override {}
    void playKillSeptBossBattle(const brel::S2C_KillSeptBossBattle&) override {}
    void playKillSeptPoint(const brel::S2C_KillSeptPoint&) override { ++points; }
};

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

brel::S2C_GetSeptPointBattleInfo battleInfo(uint32_t flag, uint32_t remain, uint32_t opening = 0) {
    brel::S2C_GetSeptPointBattleInfo info;
    info.set_ret(0);
    info.set_is_join(1);
    info.set_battle_flag(flag);
    info.set_battle_cd(1);
    info.set_remain_time(remain);
    info.set_open_remain_time(opening);
    info.set_att_buff(25);
    info.set_point_index(1);
    return info;
}

void message(brel::S2C_GetSeptPointBattleInfo& info, uint32_t type, std::vector<std::string> strings) {
    out_base::SeptPointBattleMsg* entry = info.add_msg();
    entry->set_type(type);
    for (const std::string& text : strings) entry->add_info(text);
}

class SeptPointBattleTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerSeptWarReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        SeptServices::setBattles(&battles);
        out_base::Sept own;
        own.set_id(kOwnSept);
        own.set_position(0);
        SeptDataManager::getInstance()->setSeptInfo(own);
    }
    void TearDown() override {
        store->reset();
        store->takeScoreGain();
        SeptDataManager::getInstance()->reset();
        SeptServices::setBattles(nullptr);
        GameStateTest::TearDown();
    }
    void rank(std::vector<std::pair<uint32_t, uint32_t>> idsAndScores, uint32_t allFlag = 0) {
        brel::S2C_GetSeptPointBattleStatic ranking;
        ranking.set_ret(0);
        ranking.set_all_flag(allFlag);
        for (const auto& [id, score] : idsAndScores) {
            out_base::SeptPointBattleSortInfo* row = ranking.add_sort_info();
            row->set_sept_id(id);
            row->set_name("s" + std::to_string(id));
            row->set_level(1);
            row->set_rank(0);
            row->set_score(score);
        }
        deliver(brel::ID_S2C_GetSeptPointBattleStatic, ranking);
    }
    std::vector<unsigned> rankedIds() {
        std::vector<unsigned> ids;
        for (size_t i = 0; store->getRankInfoAt(i); ++i) {
            EXPECT_EQ(unsigned(i + 1), store->getRankInfoAt(i)->getRank());
            ids.push_back(store->getRankInfoAt(i)->sept_id);
        }
        return ids;
    }
    CountingBattles battles;
    SeptBattleDataManager* store = SeptBattleDataManager::getInstance();
};

TEST_F(SeptPointBattleTest, TheBattleInfoAndItsCountdowns) {
    deliver(brel::ID_S2C_GetSeptPointBattleInfo, battleInfo(0, 500, 4));
    SeptBattleInfo* info = store->getSeptBattleInfo();
    EXPECT_EQ(0, info->getRemainTime());  // not running: no battle time, buffs or held city
    EXPECT_EQ(0, info->getBattleCd());
    EXPECT_EQ(0, info->getAttBuffDisplay());
    EXPECT_EQ("no city", store->getCurrentPointName());
    EXPECT_TRUE(info->isJoin());
    scheduler()->update(0);
    scheduler()->update(2.0f);
    EXPECT_EQ(2u, info->getOpenRemainTime());  // opening count-down every two seconds
    scheduler()->update(2.0f);
    EXPECT_EQ(0u, info->getOpenRemainTime());

    deliver(brel::ID_S2C_GetSeptPointBattleInfo, battleInfo(1, 3, 300));
    EXPECT_EQ(0u, info->getOpenRemainTime());
    EXPECT_EQ(2, info->getAttBuffDisplay());
    EXPECT_EQ("Changan", store->getCurrentPointName());
    scheduler()->update(0);
    struct Step {
        float elapsed;
        int remain, cd;
    };
    for (const Step& s : {Step{1.0f, 2, 0}, Step{1.0f, 1, 0}, Step{2.5f, 0, 0}, Step{1.0f, 0, 0}}) {
        scheduler()->update(s.elapsed);
        EXPECT_EQ(s.remain, info->getRemainTime()) << s.elapsed;
        EXPECT_EQ(s.cd, info->getBattleCd()) << s.elapsed;
    }
    store->setBattleCd(9);  // the count-down stopped with the battle time
    scheduler()->update(1.0f);
    EXPECT_EQ(9, info->getBattleCd());
    EXPECT_EQ((std::vector<int>{kPointBattleInfo, kPointBattleInfo}), observer.ids());
    EXPECT_EQ(2, ui.loadingPageHidden);
}

TEST_F(SeptPointBattleTest, TheFeedCyclesAndFillsItsTemplates) {
    EXPECT_EQ("", store->getNextMessageText());
    brel::S2C_GetSeptPointBattleInfo first = battleInfo(1, 0);
    message(first, 1, {"Oaks", "Changan"});
    message(first, 1, {"Elms"});
    deliver(brel::ID_S2C_GetSeptPointBattleInfo, first);
    EXPECT_EQ("Oaks took Changan", store->getNextMessageText());
    brel::S2C_GetSeptPointBattleInfo second = battleInfo(1, 0);
    message(second, 2, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"});
    message(second, 9, {"x"});  // no template: empty
    deliver(brel::ID_S2C_GetSeptPointBattleInfo, second);
    EXPECT_EQ("Elms took #2#", store->getNextMessageText());
    EXPECT_EQ("a-b-c-d-e-f-g-h-i-j", store->getNextMessageText());
    EXPECT_EQ("", store->getNextMessageText());
    EXPECT_EQ("Oaks took Changan", store->getNextMessageText());  // round again
}

TEST_F(SeptPointBattleTest, TheRankingSortsByScoreAndCountsTheOwnClanApart) {
    rank({{1, 5}, {2, 9}, {3, 9}, {4, 1}});
    EXPECT_EQ((std::vector<unsigned>{2, 3, 1, 4}), rankedIds());
    rank({{1, 5}, {2, 9}, {3, 9}, {4, 1}}, 1);  // the whole list comes in the server's order
    EXPECT_EQ(0u, store->getRankInfoAt(0)->getRank());
    EXPECT_EQ(4u, store->getRankInfoAt(3)->sept_id);

    struct Case {
        uint32_t ownScore;
        int allFlag;
        size_t count;
    };
    // Ten clans with scores 100 .. 1000 and the own clan.
    for (const Case& c : {Case{5, 0, 10}, Case{550, 0, 11}, Case{5, 1, 11}}) {
        std::vector<std::pair<uint32_t, uint32_t>> rows = {{kOwnSept, c.ownScore}};
        for (uint32_t i = 1; i <= 10; ++i) rows.push_back({600 + i, i * 100});
        rank(rows);
        EXPECT_EQ(c.count, store->getRankCount(c.allFlag)) << c.ownScore;
    }
    rank({{2, 10}});
    EXPECT_EQ(1u, store->getRankCount(0));  // no own row

    // Pushed scores: only ranked clans gain, the own gain is kept for the page.
    deliver(brel::ID_S2C_GetSeptPointBattleInfo, battleInfo(1, 60));
    rank({{kOwnSept, 10}, {2, 20}});
    brel::S2C_UpdateSeptPointBattleScore scores;
    for (const auto& [id, gain] : std::vector<std::pair<uint32_t, uint32_t>>{{kOwnSept, 15}, {77, 99}}) {
        out_base::SeptPointBattleScore* score = scores.add_score();
        score->set_sept_id(id);
        score->set_point_index(1);
        score->set_score(gain);
    }
    deliver(brel::ID_S2C_UpdateSeptPointBattleScore, scores);
    EXPECT_EQ((std::vector<unsigned>{kOwnSept, 2}), rankedIds());
    EXPECT_EQ(25u, store->getOwnScore());
    EXPECT_EQ(1u, store->getOwnRank());
    ASSERT_TRUE(store->hasScoreGain());
    EXPECT_EQ(15, store->takeScoreGain().getScore());
    EXPECT_FALSE(store->hasScoreGain());

    brel::S2C_UpdateSeptPointBattleInfo update;
    update.set_battle_flag(1);
    update.mutable_simple_info()->set_sept_id(3);
    update.mutable_simple_info()->set_name("s3");
    update.mutable_simple_info()->set_level(2);
    update.mutable_simple_info()->set_score(40);
    out_base::SeptPointInfo* city = update.add_sept_point_list();
    city->set_index(1);
    city->set_sept_num(2);
    deliver(brel::ID_S2C_UpdateSeptPointBattleInfo, update);
    EXPECT_EQ((std::vector<unsigned>{3, kOwnSept, 2}), rankedIds());
    ASSERT_NE(nullptr, store->getPointInfo(1));
    EXPECT_EQ(2, store->getPointInfo(1)->getSeptNum());
    EXPECT_NE(nullptr, store->getPointInfo(1)->getSeptWarPointCfg());

    brel::S2C_EndSeptPointBattleInfo end;
    end.set_is_award(1);
    deliver(brel::ID_S2C_EndSeptPointBattleInfo, end);
    EXPECT_EQ(0u, store->getOwnRank());  // the row stays, the battle is over
    EXPECT_NE(nullptr, store->getRankInfoBySeptId(kOwnSept));
    EXPECT_TRUE(store->getSeptBattleInfo()->isAward());
    EXPECT_FALSE(store->getSeptBattleInfo()->isJoin());
    EXPECT_EQ(std::vector<std::string>{"battle over"}, ui.tips);
}

TEST_F(SeptPointBattleTest, AttacksOnACity) {
    struct Case {
        uint32_t empty;
        bool hasIndex;
        bool won;
        bool asksForTheCity;
        int pointIndex;
        std::vector<int> posted;
        int played;
    };
    const Case cases[] = {
        {1, false, false, false, 4, {1476}, 0},  // an empty city without an index: only the score
        {1, true, false, true, 3, {1476}, 0},
        {0, true, false, false, 0, {}, 1},  // a lost fight gives the city up
        {0, true, true, true, 3, {}, 1},
    };
    for (const Case& c : cases) {
        newConnection();
        connection.requests.clear();
        observer.clear();
        battles.points = 0;
        store->setPointIndex(4);
        brel::S2C_KillSeptPoint reply;
        reply.set_ret(0);
        reply.set_empty(c.empty);
        reply.set_score(12);
        reply.set_is_win(c.won);
        reply.set_battle_cd(30);
        if (c.hasIndex) reply.set_point_index(3);
        deliver(brel::ID_S2C_KillSeptPoint, reply);
        EXPECT_EQ(c.asksForTheCity ? std::vector<uint32_t>{brel::ID_C2S_GetSeptPointInfo} : std::vector<uint32_t>{},
                  connection.commands());
        EXPECT_EQ(c.pointIndex, store->getPointIndex());
        EXPECT_EQ(c.posted, observer.ids());
        EXPECT_EQ(c.played, battles.points);
        EXPECT_EQ(30, store->getSeptBattleInfo()->getBattleCd());
        if (!c.posted.empty()) {
            EXPECT_EQ(12, static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
        }
    }
}

TEST_F(SeptPointBattleTest, OpeningBuffsAwardAndTheEndNotice) {
    deliver(brel::ID_S2C_GetSeptPointBattleInfo, battleInfo(1, 60));
    deliver(brel::ID_S2C_SeptPointBattleNotify, brel::S2C_SeptPointBattleNotify());
    EXPECT_EQ(0, store->getSeptBattleInfo()->getBattleFlag());  // the notice starts afresh
    EXPECT_EQ(std::vector<uint32_t>{brel::ID_C2S_GetSeptPointBattleInfo}, connection.commands());
    brel::S2C_SetSeptPointBattleBuff buff;
    buff.set_ret(0);
    buff.set_att_buff(120);
    buff.set_def_buff(35);
    deliver(brel::ID_S2C_SetSeptPointBattleBuff, buff);
    EXPECT_EQ(12, store->getSeptBattleInfo()->getAttBuffDisplay());
    EXPECT_EQ(3, store->getSeptBattleInfo()->getDefBuffDisplay());
    brel::S2C_RecvSeptPointAward award;
    award.set_ret(0);
    award.set_last_rank(2);
    award.set_rank_money(300);
    award.set_rank_item_id(999);  // not held: no item named
    deliver(brel::ID_S2C_RecvSeptPointAward, award);
    brel::S2C_EndSeptPointBattleInfo end;
    end.set_is_award(0);
    end.set_rank(2);
    end.set_contribute(40);
    end.set_honour(7);
    deliver(brel::ID_S2C_EndSeptPointBattleInfo, end);
    EXPECT_EQ((std::vector<std::string>{"300 money ", "rank 2 +40 +7"}), ui.confirmations);
    EXPECT_EQ((std::vector<std::string>{"the point battle opens", "buffs set"}), ui.tips);
    EXPECT_EQ((std::vector<int>{kPointBattleInfo, kPointBattleOpened, kPointBattleBuffs, kPointBattleEnded}),
              observer.ids());
}

}  // namespace
}  // namespace gamestate_test
