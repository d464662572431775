// The world boss's live ranking rows: the clan boss's row over the world boss store.
#include "testsupport/BossCellFixture.h"

#include "SeptBossBattleDataManager.h"
#include "WorldBossFriendCell.h"
#include "WorldBossManager.h"
#include "brel.pb.h"

namespace {

class WorldBossFriendCellTest : public bosscells::BossCellFixture {
protected:
    void TearDown() override {
        WorldBossManager::getInstance()->clear();
        SeptBossBattleDataManager::getInstance()->clear();
        BossCellFixture::TearDown();
    }
    static void addLine(brel::S2C_GetWorldBossBattleInfo& info, uint32_t id, const char* name, uint32_t damage,
                        uint32_t hero) {
        out_base::WorldBossBattleSortInfo& line = *info.add_sort_info();
        line.set_id(id);
        line.set_name(name);
        line.set_damage(damage);
        line.mutable_pk()->set_id(id);
        line.mutable_pk()->set_knight_info_id(hero);
    }
};

TEST_F(WorldBossFriendCellTest, ARowShowsTheWorldBossRankingNotTheClanBosses) {
    brel::S2C_GetWorldBossBattleInfo world;
    world.set_ret(0);
    addLine(world, 10004, "Cerys", 3000, 1002);
    addLine(world, 10003, "Brennan", 9000, 1004);
    WorldBossManager::getInstance()->setBattleInfo(world);
    brel::S2C_GetSeptBossBattleInfo clan;
    clan.set_ret(0);
    out_base::SeptBossBattleSortInfo& other = *clan.add_sort_info();
    other.set_id(20001);
    other.set_name("Brenna");
    other.set_damage(99999);
    SeptBossBattleDataManager::getInstance()->setBattleInfo(clan);

    WorldBossFriendCell* cell = WorldBossFriendCell::createWithCCBI(BossDamageFriendCell::layoutFile());
    ASSERT_NE(cell, nullptr);
    cell->retain();
    cell->setImageLoader(&loader);
    cell->updateItem(nullptr, 0);
    EXPECT_EQ(texts(cell), (std::set<std::string>{"Brennan", "1", "9000"}));
    EXPECT_TRUE(showsStarsOf(cell, 1004));
    cell->updateItem(nullptr, 1);
    EXPECT_EQ(texts(cell), (std::set<std::string>{"Cerys", "2", "3000"}));
    EXPECT_TRUE(showsStarsOf(cell, 1002));
    cell->updateItem(nullptr, 2);
    EXPECT_EQ(texts(cell), (std::set<std::string>{"Cerys", "2", "3000"})) << "beyond the ranking nothing changes";
    cell->release();
}

}  // namespace
