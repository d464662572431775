// The re-login reset empties the stores of the battle modes, the handbook, the money trees and the
// card-draw offers.
#include <gtest/gtest.h>

#include "BloodBattleDataManager.h"
#include "DrawCardModel.h"
#include "GameDataReset.h"
#include "HandBookDataManager.h"
#include "RoleMoneyTreeDataManager.h"
#include "WorldBossManager.h"
#include "brel.pb.h"

namespace {

// A world boss between battles, so that no count-down runs.
void fillStores() {
    brel::S2C_DeadBattleInfo run;
    run.set_level(4);
    BloodBattleDataManager::getInstance()->updateInfo(run);
    out_base::DeadBattleSortInfo ranked;
    ranked.set_id(7);
    BloodBattleDataManager::getInstance()->addRankRoleInfo(ranked);
    BloodBattleDataManager::getInstance()->setLastBattleWon(false);

    brel::S2C_GetWorldBossBattleInfo boss;
    boss.set_info_id(1);
    boss.set_is_award(1);
    boss.add_sort_info()->set_id(7);
    WorldBossManager::getInstance()->setBattleInfo(boss);
    WorldBossManager::getInstance()->setBattleEnded(true);

    HandBookDataManager::getInstance()->setCollectedIds({3, 5});
    // A client started by an earlier test of the program may have planted trees.
    RoleMoneyTreeDataManager::getInstance()->clear();
    out_base::MoneyTreeData tree;
    tree.set_role_id(10001);
    RoleMoneyTreeDataManager::getInstance()->updateMoneyTreeInfo(tree);
}

TEST(GameDataResetTest, TheBattleModesHandbookAndMoneyTreesStartEmpty) {
    fillStores();
    ASSERT_NE(nullptr, BloodBattleDataManager::getInstance()->getBloodBattleInfo());
    ASSERT_EQ(1u, WorldBossManager::getInstance()->getSortCount());
    ASSERT_TRUE(HandBookDataManager::getInstance()->isCollected(5));
    ASSERT_EQ(1u, RoleMoneyTreeDataManager::getInstance()->getTreeCount());

    for (int round = 0; round < 2; ++round) {  // twice in a row works on empty stores
        SCOPED_TRACE(round);
        resetGameData();
        BloodBattleDataManager* blood = BloodBattleDataManager::getInstance();
        EXPECT_EQ(nullptr, blood->getBloodBattleInfo());
        EXPECT_TRUE(blood->getRankRoleInfoList()->empty());
        EXPECT_TRUE(blood->isLastBattleWon());
        WorldBossManager* boss = WorldBossManager::getInstance();
        EXPECT_EQ(0u, boss->getSortCount());
        EXPECT_FALSE(boss->isBattleEnded());
        EXPECT_FALSE(boss->getWorldBossBattleInfo()->isAward());
        EXPECT_FALSE(HandBookDataManager::getInstance()->isCollected(5));
        EXPECT_EQ(0u, RoleMoneyTreeDataManager::getInstance()->getTreeCount());
    }
}

// The offers, with their counts left, are the account's: the next list page asks the server again.
TEST(GameDataResetTest, TheCardDrawOffersAreAskedForAgain) {
    brel::S2C_GetDrawCardStatus offers;
    offers.set_ret(0);
    DrawCardModel* model = DrawCardModel::getInstance();
    model->setStatus(offers);
    ASSERT_TRUE(model->isLoaded());
    resetGameData();
    EXPECT_FALSE(model->isLoaded());
    EXPECT_EQ(0u, model->getInfoCount());
    EXPECT_EQ(0.0f, model->getRefreshInterval());
}

}  // namespace
