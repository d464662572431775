// The clan boss's live ranking rows: what a row shows for the entry of its index, and a row reused
// for another entry.
#include "testsupport/BossCellFixture.h"

#include "BossDamageFriendCell.h"
#include "SeptBossBattleDataManager.h"
#include "brel.pb.h"

#include <tuple>

namespace {

class BossDamageFriendCellTest : public bosscells::BossCellFixture {
protected:
    void SetUp() override {
        BossCellFixture::SetUp();
        // Gareth hit first, Brenna harder: the live ranking puts Brenna first.
        brel::S2C_GetSeptBossBattleInfo info;
        info.set_ret(0);
        for (auto [id, name, damage, hero] :
             {std::tuple{20006u, "Gareth", 800u, 1004u}, std::tuple{20001u, "Brenna", 5200u, 1002u}}) {
            out_base::SeptBossBattleSortInfo& line = *info.add_sort_info();
            line.set_id(id);
            line.set_name(name);
            line.set_damage(damage);
            line.mutable_pk()->set_id(id);
            line.mutable_pk()->set_knight_info_id(hero);
        }
        SeptBossBattleDataManager::getInstance()->setBattleInfo(info);
    }
    void TearDown() override {
        SeptBossBattleDataManager::getInstance()->clear();
        BossCellFixture::TearDown();
    }
};

TEST_F(BossDamageFriendCellTest, ARowShowsItsPlaceOfTheLiveRankingAndIsReusedWithoutNewSprites) {
    BossDamageFriendCell* cell = BossDamageFriendCell::createWithCCBI(BossDamageFriendCell::layoutFile());
    ASSERT_NE(cell, nullptr);
    cell->retain();
    cell->setImageLoader(&loader);

    cell->updateItem(nullptr, 0);
    EXPECT_EQ(texts(cell), (std::set<std::string>{"Brenna", "1", "5200"}));
    EXPECT_TRUE(showsStarsOf(cell, 1002));
    const int nodes = countNodes(cell);

    cell->updateItem(nullptr, 1);
    EXPECT_EQ(texts(cell), (std::set<std::string>{"Gareth", "2", "800"}));
    EXPECT_TRUE(showsStarsOf(cell, 1004));
    EXPECT_EQ(countNodes(cell), nodes) << "the avatar's sprites are made once";

    // Beyond the ranking the row keeps what it showed.
    cell->updateItem(nullptr, 2);
    EXPECT_EQ(texts(cell), (std::set<std::string>{"Gareth", "2", "800"}));
    EXPECT_EQ(cell->getRowIndex(), 2);
    cell->release();
}

TEST_F(BossDamageFriendCellTest, ALayoutWithoutTheRowsMembersMakesNoRow) {
    EXPECT_EQ(BossDamageFriendCell::createWithCCBI("ui_ccb/message_tips.ccbi"), nullptr);
}

}  // namespace
