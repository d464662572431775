#include "BloodBattleDataManager.h"
#include "NotificationIds.h"

#include "BloodBattleReceivers.h"
#include "IBattleStarter.h"
#include "brel.pb.h"
#include "BloodBattleSenders.h"
#include "testsupport/DemoWorldReplies.h"

namespace gamestate_test {
namespace {

struct RecordingBattles : IBattleStarter {
    std::vector<std::string> played;
    void playGuide(const brel::S2C_Guide&) override {}
    void playLoot(const brel::S2C_Loot&) override {}
    void playArena(const brel::S2C_Arena&) override {}
    void playExecuteTask(const brel::S2C_ExecuteTask&, bool) override {}
    void playDeadBattleResult(const brel::S2C_DeadBattleResult& m) override {
        played.push_back("first " + std::to_string(m.level()));
    }
    void playDeadBattleResultEx(const brel::S2C_DeadBattleResultEx& m) override {
        played.push_back("second " + std::to_string(m.level()));
    }
};

template <class Info>
Info run(uint32_t level, uint32_t stars, std::array<uint32_t, 3> buffs) {
    Info message;
    message.set_current_star_num(stars);
    message.set_max_star_num(stars + 10);
    message.set_level(level);
    message.set_att(5);
    message.set_def(6);
    message.set_count(2);
    message.set_brave_token_num(9);
    message.set_today_max_star_num(stars + 1);
    message.set_last_star_num(1);
    message.set_max_star_level(7);
    message.set_max_level(30);
    if (buffs[0]) message.set_buff_id_1(buffs[0]);
    if (buffs[1]) message.set_buff_id_2(buffs[1]);
    if (buffs[2]) message.set_buff_id_3(buffs[2]);
    message.set_temp_all_star_num(stars * 2);
    return message;
}

class BloodBattleDataManagerTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerBloodBattleReceivers(dispatcher); }
    void SetUp() override {
        DemoWorldTest::SetUp();
        store->reset();
        store->setChosenBuffId(0);
        GameServices::setBattles(&battles);
    }
    void TearDown() override {
        GameServices::setBattles(nullptr);
        GameStateTest::TearDown();
    }

    BloodBattleDataManager* store = BloodBattleDataManager::getInstance();
    RecordingBattles battles;
};

TEST_F(BloodBattleDataManagerTest, BothVariantsFillTheOneRecord) {
    deliver(brel::ID_S2C_DeadBattleInfo, run<brel::S2C_DeadBattleInfo>(4, 8, {1, 2, 3}));
    BloodBattleInfo* info = store->getBloodBattleInfo();
    ASSERT_NE(nullptr, info);
    EXPECT_EQ(8, info->getCurrentStarNum());
    EXPECT_EQ(18, info->getMaxStarNum());
    EXPECT_EQ(9, info->getTodayMaxStarNum());
    EXPECT_EQ(16, info->getTempAllStarNum());
    EXPECT_EQ(3, info->getBuffId3());
    EXPECT_TRUE(info->isBuffLevel());

    deliver(brel::ID_S2C_DeadBattleInfoEx, run<brel::S2C_DeadBattleInfoEx>(2, 1, {0, 0, 0}));
    EXPECT_EQ(info, store->getBloodBattleInfo());
    EXPECT_EQ(2, info->getLevel());
    EXPECT_EQ(1, info->getCurrentStarNum());
    EXPECT_EQ(0, info->getBuffId1());  // absent buffs are none
    EXPECT_EQ((std::vector<int>{kBloodBattleRecordChanged, kBloodBattleRecordExChanged}), observer.ids());

    store->reset();
    EXPECT_EQ(nullptr, store->getBloodBattleInfo());
}

TEST_F(BloodBattleDataManagerTest, BuffsAreOfferedEveryThirdLevelFromTheFourth) {
    struct Case {
        int level;
        std::array<uint32_t, 3> buffs;
        bool offered;
    };
    const Case cases[] = {
        {1, {1, 2, 3}, false}, {2, {1, 2, 3}, false}, {3, {1, 2, 3}, false}, {4, {1, 2, 3}, true},
        {5, {1, 2, 3}, false}, {6, {1, 2, 3}, false}, {7, {1, 2, 3}, true},  {10, {4, 5, 6}, true},
        {4, {1, 0, 3}, false}, {4, {0, 2, 3}, false}, {4, {1, 2, 0}, false},
    };
    for (const Case& c : cases) {
        store->updateInfo(run<brel::S2C_DeadBattleInfo>(uint32_t(c.level), 0, c.buffs));
        EXPECT_EQ(c.offered, store->getBloodBattleInfo()->isBuffLevel()) << "level " << c.level;
    }
}

TEST_F(BloodBattleDataManagerTest, TheRankingIsReplacedWhole) {
    auto sort = [](std::vector<std::pair<uint32_t, const char*>> players) {
        brel::S2C_DeadBattleSort message;
        message.set_ret(0);
        for (const auto& [id, name] : players) {
            out_base::DeadBattleSortInfo* info = message.add_info();
            info->set_id(id);
            info->set_name(name);
            info->set_star(id * 3);
            info->set_battle_level(id + 1);
            info->set_level(20);
            info->set_rank(id);
            info->mutable_pk()->set_id(id);
            info->mutable_pk()->set_knight_info_id(1000 + id);
        }
        return message;
    };
    deliver(brel::ID_S2C_DeadBattleSort, sort({{1, "Ann"}, {2, "Bo"}, {3, "Cy"}}));
    deliver(brel::ID_S2C_DeadBattleSort, sort({{2, "Bo"}, {5, "Eve"}}));
    ASSERT_EQ(2u, store->getRankRoleInfoList()->size());
    BloodBattleRankRoleInfo* second = store->getRankRoleInfoAt(1);
    EXPECT_EQ("Eve", second->getName());
    EXPECT_EQ(15, second->getStar());
    EXPECT_EQ(6, second->getBattleLevel());
    EXPECT_EQ(20, second->getLevel());
    EXPECT_EQ(5, second->getRank());
    EXPECT_EQ(1005, second->getPreviewKnightInfo()->getKnightInfoId());
    EXPECT_EQ(nullptr, store->getRankRoleInfoAt(2));
    EXPECT_EQ(nullptr, store->getRankRoleInfoAt(unsigned(-1)));

    brel::S2C_DeadBattleSort refused = sort({{9, "Zed"}});
    refused.set_ret(3);
    deliver(brel::ID_S2C_DeadBattleSort, refused);
    EXPECT_EQ(2u, store->getRankRoleInfoList()->size());
    EXPECT_EQ(std::vector<int>{3}, ui.errors);
    EXPECT_EQ((std::vector<int>{kBloodBattleRankingChanged, kBloodBattleRankingChanged}), observer.ids());
    store->reset();
    EXPECT_TRUE(store->getRankRoleInfoList()->empty());
}

TEST_F(BloodBattleDataManagerTest, BuffsResultsAndTokensOfBothVariants) {
    brel::S2C_SetDeadBattleBuffId buff;
    buff.set_ret(0);
    buff.set_id(12);
    deliver(brel::ID_S2C_SetDeadBattleBuffId, buff);
    EXPECT_EQ(12, store->getChosenBuffId());
    brel::S2C_SetDeadBattleBuffIdEx buffEx;
    buffEx.set_ret(0);
    buffEx.set_id(13);
    deliver(brel::ID_S2C_SetDeadBattleBuffIdEx, buffEx);
    EXPECT_EQ(13, store->getChosenBuffId());
    buffEx.set_ret(4);
    buffEx.set_id(14);
    deliver(brel::ID_S2C_SetDeadBattleBuffIdEx, buffEx);
    EXPECT_EQ(13, store->getChosenBuffId());
    EXPECT_EQ((std::vector<int>{kBloodBattleBuffChosen, kBloodBattleBuffChosen}), observer.ids());

    EXPECT_TRUE(store->isLastBattleWon());
    brel::S2C_DeadBattleResult lost;
    lost.set_ret(0);
    lost.set_level(3);
    lost.set_is_win(false);
    deliver(brel::ID_S2C_DeadBattleResult, lost);
    EXPECT_FALSE(store->isLastBattleWon());
    brel::S2C_DeadBattleResultEx won;
    won.set_ret(0);
    won.set_level(4);
    won.set_is_win(true);
    deliver(brel::ID_S2C_DeadBattleResultEx, won);
    EXPECT_TRUE(store->isLastBattleWon());
    won.set_ret(7);
    won.set_is_win(false);
    deliver(brel::ID_S2C_DeadBattleResultEx, won);
    EXPECT_TRUE(store->isLastBattleWon());
    EXPECT_EQ((std::vector<std::string>{"first 3", "second 4"}), battles.played);

    observer.clear();
    brel::S2C_UseDeadBattleBraveToken token;
    token.set_ret(0);
    token.set_item_id(5);
    deliver(brel::ID_S2C_UseDeadBattleBraveToken, token);
    token.set_ret(2);
    deliver(brel::ID_S2C_UseDeadBattleBraveToken, token);
    EXPECT_EQ(std::vector<int>{kBraveTokenUsed}, observer.ids());
    EXPECT_EQ(2, ui.loadingPageHidden);
    EXPECT_EQ((std::vector<int>{4, 7, 2}), ui.errors);
    store->reset();
    EXPECT_TRUE(store->isLastBattleWon());
}

TEST_F(BloodBattleDataManagerTest, TheWorldsRunsAndRankingFillTheStore) {
    BloodBattleSenders::sendEnterDeadBattleUI();
    BloodBattleSenders::sendDeadBattleSort();
    EXPECT_EQ(2, answerRequests());
    ASSERT_NE(nullptr, store->getBloodBattleInfo());
    EXPECT_EQ(int(world.state<brel::S2C_DeadBattleInfo>().level()), store->getBloodBattleInfo()->getLevel());
    EXPECT_TRUE(store->getBloodBattleInfo()->isBuffLevel());
    ASSERT_EQ(2u, store->getRankRoleInfoList()->size());
    EXPECT_EQ(world.state<brel::S2C_GetRole>().role().name(), store->getRankRoleInfoAt(1)->getName());

    BloodBattleSenders::sendEnterDeadBattleUIEx();
    EXPECT_EQ(1, answerRequests());
    EXPECT_EQ(1, store->getBloodBattleInfo()->getLevel());  // the second variant spoke last
    EXPECT_EQ((std::vector<int>{kBloodBattleRecordChanged, kBloodBattleRankingChanged, kBloodBattleRecordExChanged}),
              observer.ids());
}

}  // namespace
}  // namespace gamestate_test
