#include "BeautyReceivers.h"
#include "NotificationIds.h"

#include "BeautyConfigTable.h"
#include "BeautyDataManager.h"
#include "GameDataTest.h"
#include "ILineupBonuses.h"
#include "testsupport/TempTable.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace gamestate_test {
namespace {

struct BeautyBonuses : ILineupBonuses {
    int beautyRefreshes = 0;
    void refresh() override {}
    void refreshBeautyBonus() override { ++beautyRefreshes; }
};

void beauty(out_base::Beauty* record, uint32_t id, uint32_t level) {
    record->set_id(id);
    record->set_info_id(5);
    record->set_level(level);
    record->set_star(1);
    record->set_love_num(0);
}

class BeautyReceiversTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        static bool loaded = false;
        if (!loaded)
            loadTempTable({{{"id", "5"}, {"name_id", "77"}, {"star", "1"}}},
                          [](const std::string& path) { return BeautyConfigTable::getInstance()->load(path); });
        loaded = true;
        GameServices::setLineupBonuses(&bonuses);
        beauties->clearBeauties();
    }
    void TearDown() override {
        GameServices::setLineupBonuses(nullptr);
        beauties->clearBeauties();
        GameDataTest::TearDown();
    }
    int firstInteger() { return static_cast<engine::CCInteger*>(observer.posted.at(0).first)->getValue(); }

    BeautyBonuses bonuses;
    BeautyDataManager* beauties = BeautyDataManager::getInstance();
};

TEST_F(BeautyReceiversTest, TheListReplacesTheCollectionAndItsCounts) {
    brel::S2C_GetBeautyList list;
    list.set_ret(0);
    list.set_play_num(3);
    list.set_nice_num(4);
    beauty(list.add_beautylist(), 1, 2);
    deliver(brel::ID_S2C_GetBeautyList, list);
    EXPECT_EQ(1, beauties->getBeautyCount());
    list.clear_beautylist();
    list.set_play_num(0);
    deliver(brel::ID_S2C_GetBeautyList, list);
    EXPECT_EQ(0, beauties->getBeautyCount());
    EXPECT_EQ(0, beauties->getPlayNum());
    EXPECT_EQ(4, beauties->getNiceNum());
    EXPECT_EQ(2, bonuses.beautyRefreshes);  // an empty list takes the bonus away too
    list.set_ret(7);
    deliver(brel::ID_S2C_GetBeautyList, list);
    EXPECT_EQ((std::vector<int>{kBeautiesChanged, kBeautiesChanged}), observer.ids());
    EXPECT_EQ(std::vector<int>{7}, ui.errors);
}

TEST_F(BeautyReceiversTest, LevelUpsAndLoveReplaceOrAddTheBeautyAndNameIt) {
    struct Case {
        uint32_t command;
        int notification;
    };
    const Case cases[] = {{brel::ID_S2C_LevelupBeauty, 1377}, {brel::ID_S2C_LoveBeauty, 1375}};
    uint32_t level = 1;
    for (const Case& c : cases) {
        observer.clear();
        brel::S2C_LevelupBeauty message;  // the love reply has the same fields
        message.set_ret(0);
        beauty(message.mutable_beauty(), 9, ++level);
        deliver(c.command, message);
        ASSERT_EQ(std::vector<int>{c.notification}, observer.ids());
        EXPECT_EQ(77, firstInteger());
        EXPECT_EQ(1, beauties->getBeautyCount());
        EXPECT_EQ(level, beauties->findBeautyById(9)->getLevel());
    }
    EXPECT_EQ(2, bonuses.beautyRefreshes);
    EXPECT_EQ(2, ui.loadingPageHidden);
}

TEST_F(BeautyReceiversTest, OpeningReportsAConditionNotMetWithoutATip) {
    struct Case {
        uint32_t ret;
        std::vector<int> posted;
        std::vector<int> errors;
        int payload;
        int count;
    };
    const Case cases[] = {{10079, {1365}, {}, 5, 0}, {10078, {}, {10078}, 0, 0}, {0, {1364}, {}, 77, 1}};
    for (const Case& c : cases) {
        observer.clear();
        ui.errors.clear();
        brel::S2C_OpenBeauty message;
        message.set_ret(c.ret);
        message.set_info_id(5);
        beauty(message.mutable_beauty(), 3, 1);
        deliver(brel::ID_S2C_OpenBeauty, message);
        EXPECT_EQ(c.posted, observer.ids()) << c.ret;
        EXPECT_EQ(c.errors, ui.errors) << c.ret;
        if (!c.posted.empty()) {
            EXPECT_EQ(c.payload, firstInteger());
        }
        EXPECT_EQ(c.count, beauties->getBeautyCount());
    }
    EXPECT_EQ(0, bonuses.beautyRefreshes);
}

TEST_F(BeautyReceiversTest, PlayTextsAndCounts) {
    out_base::Item held;
    held.set_id(41);
    held.set_stack_size(1);
    DataManager::getInstance()->addItem(held);  // no item row: its text stays unfilled
    const std::string money = "money 300;";
    const std::string item = "item #1# x#2#";
    struct Case {
        uint32_t money;
        bool item;
        std::string tip;
    };
    const Case cases[] = {{0, true, item}, {300, false, money}, {300, true, money + item}};
    for (const Case& c : cases) {
        ui.tips.clear();
        brel::S2C_PlayBeauty message;
        message.set_ret(0);
        message.set_play_num(6);
        message.set_money(c.money);
        if (c.item) {
            message.add_items()->set_id(41);
            message.mutable_items(0)->set_stack_size(2);
        }
        deliver(brel::ID_S2C_PlayBeauty, message);
        ASSERT_EQ(1u, ui.tips.size());
        EXPECT_EQ(c.tip, ui.tips[0]);
    }
    EXPECT_EQ(6, beauties->getPlayNum());
    brel::S2C_UseBeautyNice nice;
    nice.set_ret(0);
    nice.set_nice_num(2);
    deliver(brel::ID_S2C_UseBeautyNice, nice);
    EXPECT_EQ(2, beauties->getNiceNum());
    EXPECT_EQ((std::vector<int>{kBeautyPlayed, kBeautyPlayed, kBeautyPlayed, kBeautyNiceUsed}), observer.ids());
}

}  // namespace
}  // namespace gamestate_test
