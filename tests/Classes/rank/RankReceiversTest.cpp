#include "RankDataManager.h"
#include "NotificationIds.h"

#include "CostRankDataManager.h"
#include "RankReceivers.h"
#include "brel.pb.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

void levelEntry(out_base::RoleLevelSortInfo* info, uint32_t id) {
    info->set_id(id);
    info->set_name("p" + std::to_string(id));
    info->set_level(30);
    info->set_rank(id);
    info->set_max_attack(9);
    info->set_min_attack(3);
    info->mutable_pk()->set_id(id * 10);
}

void septEntry(out_base::SeptInfo* sept, uint32_t id) {
    sept->set_id(id);
    sept->set_level(2);
    sept->set_size(12);
    sept->set_name("s");
    sept->set_master("m");
    sept->mutable_pk()->set_id(1);
    sept->set_contribute(999);
}

class RankReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerRankReceivers(dispatcher); }
    void TearDown() override {
        ranks->reset();
        GameStateTest::TearDown();
    }
    RankDataManager* ranks = RankDataManager::getInstance();
};

TEST_F(RankReceiversTest, ALevelRankingAlsoEmptiesTheClanRanking) {
    brel::S2C_GetSeptSort septs;
    septs.set_ret(0);
    septEntry(septs.add_sept(), 4);
    deliver(brel::ID_S2C_GetSeptSort, septs);
    ASSERT_EQ(1u, ranks->getSeptRankList().size());
    EXPECT_EQ(10, ranks->getSeptRankAt(0)->getDisplayValue());  // whatever the server sent
    EXPECT_EQ("m", ranks->getSeptRankAt(0)->getMasterName());
    RankDataManager::SeptEntry kept = ranks->getSeptRankAt(0);

    brel::S2C_RoleLevelRankSort levels;
    levels.set_ret(0);
    levelEntry(levels.add_info(), 1);
    levelEntry(levels.add_info(), 2);
    deliver(brel::ID_S2C_RoleLevelRankSort, levels);
    EXPECT_EQ(2u, ranks->getRoleLevelRankList().size());
    EXPECT_EQ(20, ranks->getRoleLevelRankAt(1)->getPreviewKnightInfo().id);
    EXPECT_EQ(nullptr, ranks->getRoleLevelRankAt(2));
    EXPECT_TRUE(ranks->getSeptRankList().empty());
    EXPECT_EQ(4, kept->getId());  // a page's entry outlives the list

    deliver(brel::ID_S2C_GetSeptSort, septs);  // the clan ranking leaves the level ranking alone
    EXPECT_EQ(2u, ranks->getRoleLevelRankList().size());
    levels.set_ret(6);
    deliver(brel::ID_S2C_RoleLevelRankSort, levels);
    EXPECT_EQ(1u, ranks->getSeptRankList().size());
    EXPECT_EQ((std::vector<int>{kSeptRankingChanged, kLevelRankingChanged, kSeptRankingChanged}), observer.ids());
    EXPECT_EQ(std::vector<int>{6}, ui.errors);
    EXPECT_EQ(2, ui.loadingPageHidden);
}

TEST_F(RankReceiversTest, TheSpendingRankReplacesItsEntries) {
    brel::S2C_CostSortList list;
    list.set_ret(0);
    for (uint32_t id : {3u, 4u}) {
        out_base::CostSortInfo* info = list.add_info();
        info->set_id(id);
        info->set_name("c" + std::to_string(id));
        info->set_level(9);
        info->set_rank(id - 2);
        info->mutable_pk()->set_id(1);
        info->set_cost_gold(id * 100);
    }
    deliver(brel::ID_S2C_CostSortList, list);
    CostRankDataManager* costs = CostRankDataManager::getInstance();
    ASSERT_EQ(2u, costs->getCount());
    EXPECT_EQ(400u, costs->getItem(1)->getCostGold());
    EXPECT_EQ(nullptr, costs->getItem(2));
    list.set_ret(5);
    list.clear_info();
    deliver(brel::ID_S2C_CostSortList, list);
    EXPECT_EQ(2u, costs->getCount());
    EXPECT_EQ(std::vector<int>{kCostRankingChanged}, observer.ids());
    EXPECT_EQ(std::vector<int>{5}, ui.errors);
    EXPECT_EQ(2, ui.loadingPageHidden);
    costs->clear();
}

}  // namespace
}  // namespace gamestate_test
