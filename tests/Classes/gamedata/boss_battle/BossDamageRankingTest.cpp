#include "BossDamageRanking.h"

#include <gtest/gtest.h>

#include "DataManager.h"
#include "out_base.pb.h"

namespace {

const uint32_t kOwnRole = 10001;

BossBattleSort line(uint32_t id, uint32_t rank, uint32_t damage, uint32_t killer = 0) {
    out_base::SeptBossBattleSortInfo info;
    info.set_id(id);
    info.set_name("P" + std::to_string(id));
    info.set_level(10);
    info.set_rank(rank);
    info.mutable_pk()->set_knight_info_id(1001);
    info.set_damage(damage);
    info.set_last_killer(killer);
    return BossBattleSort::of(info);
}

// "id:group:rank:killer" of each final line, in order.
std::vector<std::string> finalLines(const BossDamageRanking& ranking) {
    std::vector<std::string> lines;
    for (unsigned i = 0; i < ranking.getFinalRankingCount(); ++i) {
        const BossBattleSort* entry = ranking.getFinalRanking(i);
        lines.push_back(std::to_string(entry->id) + ":" + std::to_string(entry->order) + ":" +
                        std::to_string(entry->rank) + ":" + std::to_string(entry->last_killer));
    }
    return lines;
}

class BossDamageRankingTest : public ::testing::Test {
protected:
    void SetUp() override { DataManager::getInstance()->getRoleInfo().id = kOwnRole; }
    void TearDown() override { DataManager::destroyInstance(); }
};

// The same battle ends in rankings that differ only in how many ranks get a top line.
TEST_F(BossDamageRankingTest, TheFinalRankingPutsOwnKillerAndTopLinesFirst) {
    struct Case {
        uint32_t topRanks;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {3, {"10001:1:5:0", "10001:2:0:1", "22:2:2:1", "21:3:1:0", "22:4:2:0", "20:13:11:0"}},
        {10, {"10001:1:5:0", "10001:2:0:1", "22:2:2:1", "21:3:1:0", "22:4:2:0", "10001:7:5:0", "20:13:11:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topRanks);
        BossDamageRanking ranking(c.topRanks);
        ranking.addFinalRanking(line(20, 11, 100));
        ranking.addFinalRanking(line(kOwnRole, 5, 500, 1));
        ranking.addFinalRanking(line(21, 1, 900));
        ranking.addFinalRanking(line(22, 2, 700, 1));
        ranking.sortFinalRanking();
        EXPECT_EQ(c.lines, finalLines(ranking));
    }
}

TEST_F(BossDamageRankingTest, TheLiveRankingAddsUpDamageAndRanksByIt) {
    BossDamageRanking ranking(3);
    ranking.addSort(line(20, 0, 100));
    ranking.addSort(line(21, 0, 300));
    ranking.addSort(line(20, 0, 150));  // a known player's line is filled again
    out_base::WorldBossBattleSimpleInfo attack;
    attack.set_id(22);
    attack.set_name("P22");
    attack.set_damage(200);
    ranking.addDamage(BossBattleSort::of(attack));
    attack.set_damage(250);
    ranking.addDamage(BossBattleSort::of(attack));
    ranking.sortByDamage();
    std::vector<std::string> lines;
    for (unsigned i = 0; i < ranking.getSortCount(); ++i)
        lines.push_back(ranking.getSort(i)->getName() + "#" + std::to_string(ranking.getSort(i)->getRank()) + "=" +
                        std::to_string(ranking.getSort(i)->getDamage()));
    EXPECT_EQ((std::vector<std::string>{"P22#1=450", "P21#2=300", "P20#3=150"}), lines);
    EXPECT_EQ(nullptr, ranking.getSort(3));

    ranking.addFinalRanking(line(20, 3, 150));
    ranking.clear();
    EXPECT_EQ(0u, ranking.getSortCount());
    EXPECT_EQ(0u, ranking.getFinalRankingCount());
    EXPECT_EQ(nullptr, ranking.findFinalRanking(20));
}

}  // namespace
