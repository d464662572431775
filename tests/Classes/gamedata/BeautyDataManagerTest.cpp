#include "BeautyDataManager.h"

#include <gtest/gtest.h>

#include "BeautyConfigTable.h"
#include "out_base.pb.h"

namespace {

out_base::Beauty beauty(uint32_t id, uint32_t level, uint32_t infoId = 777777) {
    out_base::Beauty message;
    message.set_id(id);
    message.set_info_id(infoId);
    message.set_level(level);
    message.set_star(2);
    message.set_love_num(4);
    return message;
}

class BeautyDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        manager->clearBeauties();
        manager->clearRankRoleInfos();
    }
    BeautyDataManager* manager = BeautyDataManager::getInstance();
};

TEST_F(BeautyDataManagerTest, RepliesReplaceUpdateAndAppendBeauties) {
    manager->addGuideBeauty();
    ASSERT_EQ(manager->getBeautyCount(), 1);
    EXPECT_EQ(manager->findBeautyById(1001)->getLevel(), 0u);

    // A list reply empties the list first, the guide placeholder included.
    manager->clearBeauties();
    manager->addBeauty(beauty(1, 5));
    manager->addBeauty(beauty(2, 6));
    EXPECT_EQ(manager->findBeautyById(1001), nullptr);

    // An open reply for a held beauty appends a second entry; the first is found.
    manager->addBeauty(beauty(1, 9));
    EXPECT_EQ(manager->getBeautyCount(), 3);
    EXPECT_EQ(manager->findBeautyById(1)->getLevel(), 5u);

    // A level-up refills the held entry in place, or appends an unknown one.
    manager->updateBeauty(beauty(2, 7));
    EXPECT_EQ(manager->getBeautyCount(), 3);
    EXPECT_EQ(manager->findBeautyById(2)->getLevel(), 7u);
    EXPECT_EQ(manager->findBeautyById(2)->getStar(), 2u);
    EXPECT_EQ(manager->findBeautyById(2)->getLoveNum(), 4u);
    manager->updateBeauty(beauty(3, 1));
    EXPECT_EQ(manager->getBeautyCount(), 4);
    EXPECT_EQ(manager->findBeautyById(99), nullptr);
}

TEST_F(BeautyDataManagerTest, BeautiesWithoutARowAddNothing) {
    manager->addBeauty(beauty(1, 50));
    ASSERT_EQ(manager->findBeautyById(1)->getBeautyCfg(), nullptr);
    EXPECT_EQ(manager->getAttackSum(), 0);
    EXPECT_EQ(manager->getDefenseSum(), 0);
    EXPECT_EQ(manager->getBuffSum1(), 0);
    EXPECT_EQ(manager->findBeautyByNameId(0), nullptr);
}

TEST_F(BeautyDataManagerTest, BuffValueGrowsFromTheStarBand) {
    BeautyCfg row;
    row.buff_init = 100;
    row.buff_growth = 2;
    struct Case {
        int level, star, value;
    };
    const Case cases[] = {
        {25, 2, 110},  {25, 0, 148},  {25, -3, 148}, {90, 7, 140},   {90, 8, 120},
        {90, 10, 120}, {90, 80, 120}, {95, 81, 110}, {100, 91, 100}, {10, 3, 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BeautyDataManager::getBuffValue(&row, c.level, c.star), c.value) << c.level << "/" << c.star;
    EXPECT_EQ(BeautyDataManager::getBuffValue(nullptr, 25, 2), 0);
}

TEST_F(BeautyDataManagerTest, TheRankingKeepsMessageOrder) {
    for (uint32_t i = 1; i <= 2; ++i) {
        out_base::BeautySortInfo row;
        row.set_id(100 + i);
        row.set_name("r" + std::to_string(i));
        row.set_star(10 * i);
        row.set_beauty_num(i);
        row.set_level(30 + i);
        row.set_rank(i);
        row.mutable_pk()->set_id(i);
        row.mutable_pk()->set_knight_info_id(2000 + i);
        manager->addRankRoleInfo(row);
    }
    ASSERT_EQ(manager->getRankRoleInfoList().size(), 2u);
    const BeautyRankRoleInfo* second = manager->getRankRoleInfoAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getRoleId(), 102u);
    EXPECT_EQ(second->getName(), "r2");
    EXPECT_EQ(second->getStar(), 20u);
    EXPECT_EQ(second->getBeautyNum(), 2u);
    EXPECT_EQ(second->getLevel(), 32u);
    EXPECT_EQ(second->getRank(), 2u);
    EXPECT_EQ(second->getPreviewKnight().getKnightInfoId(), 2002);
    EXPECT_EQ(manager->getRankRoleInfoAt(2), nullptr);
    manager->clearRankRoleInfos();
    EXPECT_EQ(manager->getRankRoleInfoAt(0), nullptr);
}

}  // namespace
