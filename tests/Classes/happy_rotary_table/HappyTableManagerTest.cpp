#include "HappyTableManager.h"
#include "NotificationIds.h"

#include <filesystem>
#include <unistd.h>

#include "ConfigDataManager.h"
#include "DataManager.h"
#include "ActivitySenders.h"
#include "TurnTableSenders.h"
#include "ServerTime.h"
#include "TableXml.h"
#include "TurnTableAwardText.h"
#include "TurnTableReceivers.h"
#include "brel.pb.h"
#include "platform/CCFileUtils.h"
#include "testsupport/DemoWorldReplies.h"
#include "testsupport/TempTable.h"

namespace gamestate_test {
namespace {

// The words of the award texts and a few cards and items the player holds.
class TurnTableTablesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/turntableXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        ASSERT_TRUE(
            writeTableFile(m_dir + "/zconfig/words_info.xml", tableXml({{{"id", "46003"}, {"comment", "You won: "}},
                                                                        {{"id", "10051"}, {"comment", "Gold "}},
                                                                        {{"id", "10052"}, {"comment", "Money "}}})));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
        ConfigDataManager* config = ConfigDataManager::getInstance();
        loadTempTable({{{"id", "1001"}, {"name", "Arthur"}}, {{"id", "1002"}, {"name", "Merlin"}}},
                      [config](const std::string& path) { return config->loadHeroCfgs(path); });
        loadTempTable({{{"id", "2001"}, {"name", "Sword"}, {"type", "1"}}},
                      [config](const std::string& path) { return config->loadEquipmentCfgs(path); });
        loadTempTable({{{"id", "3001"}, {"name", "Potion"}}},
                      [config](const std::string& path) { return config->loadGameItemCfgs(path); });
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

private:
    std::string m_dir;
};

testing::Environment* const kTables = testing::AddGlobalTestEnvironment(new TurnTableTablesEnvironment);

TurnTableAwardInfo award(uint32_t money, uint32_t gold, std::array<uint32_t, 2> knight,
                         std::array<uint32_t, 2> equipment, std::array<uint32_t, 2> item) {
    TurnTableAwardInfo info;
    info.money = money;
    info.gold = gold;
    info.knight_id = knight[0];
    info.knight_size = knight[1];
    info.equipment_id = equipment[0];
    info.equipment_size = equipment[1];
    info.item_id = item[0];
    info.item_size = item[1];
    return info;
}

class HappyTableManagerTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerTurnTableReceivers(dispatcher); }
    void SetUp() override {
        DemoWorldTest::SetUp();
        DataManager* store = DataManager::getInstance();
        for (auto [id, infoId] : {std::pair{1u, 1001u}, {2u, 1001u}, {3u, 1002u}}) {
            out_base::Knight knight;
            knight.set_id(id);
            knight.set_knight_info_id(infoId);
            store->addKnight(knight, id == 1 ? 1 : 0);
        }
        out_base::Equipment sword;
        sword.set_id(11);
        sword.set_equipment_info_id(2001);
        store->addEquipment(sword, 0);
        out_base::Item potion;
        potion.set_id(21);
        potion.set_item_info_id(3001);
        potion.set_stack_size(5);
        store->addItem(potion);
    }

    HappyTableManager* table = HappyTableManager::getInstance();
};

TEST_F(HappyTableManagerTest, OneAwardReadsAsItsParts) {
    struct Case {
        TurnTableAwardInfo award;
        std::string text;
    };
    const Case cases[] = {
        {award(0, 500, {0, 0}, {0, 0}, {0, 0}), "You won: Gold 500"},
        {award(20, 5, {3, 1}, {11, 1}, {21, 2}), "You won: Money 20Gold 5MerlinSwordPotion*2"},
        {award(0, 0, {99, 1}, {98, 1}, {97, 4}), "You won: "},  // nothing the player holds
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, formatTurnTableAward(&c.award));
    EXPECT_EQ("", formatTurnTableAward(nullptr));
}

TEST_F(HappyTableManagerTest, TheSummaryAddsUpByConfig) {
    const std::vector<TurnTableAwardInfo> awards = {
        award(10, 0, {3, 1}, {0, 0}, {0, 0}),
        award(5, 7, {1, 1}, {11, 1}, {21, 1}),
        award(0, 0, {2, 2}, {0, 0}, {21, 3}),
        award(0, 0, {99, 4}, {0, 0}, {97, 1}),
    };
    EXPECT_EQ("Money 15Gold 7  Arthur*3  Merlin*1  Sword*1  Potion*4  ", formatTurnTableAwards(awards));
    EXPECT_EQ("", formatTurnTableAwards({}));
    EXPECT_EQ("", formatTurnTableAwards({award(0, 0, {99, 1}, {0, 0}, {0, 0})}));
}

TEST_F(HappyTableManagerTest, ListsRefreshesAndDrawsReachTheStore) {
    brel::S2C_GetTurnTableInfo info;
    info.set_ret(0);
    info.set_type(2);
    for (uint32_t id : {4u, 5u}) info.add_award_list(id);
    info.set_refresh_times(3);
    info.set_score(40);
    info.set_point(9);
    deliver(brel::ID_S2C_GetTurnTableInfo, info);
    EXPECT_EQ((std::vector<uint32_t>{4, 5}), table->getAwardList(7));  // any type but 1 is the second
    EXPECT_EQ(40u, table->getScore());

    brel::S2C_RefreshTurnTableInfo refreshed;
    refreshed.set_ret(11);  // shown, and applied all the same
    refreshed.set_type(2);
    refreshed.add_award_list(6);
    refreshed.set_refresh_times(2);
    deliver(brel::ID_S2C_RefreshTurnTableInfo, refreshed);
    EXPECT_EQ(std::vector<uint32_t>{6}, table->getAwardList(2));
    EXPECT_EQ(2u, table->getRefreshTimes());
    EXPECT_EQ(9u, table->getPoint());

    brel::S2C_DrawTurnTableInfo drawn;
    drawn.set_ret(0);
    drawn.set_type(2);
    drawn.set_draw_type(1);
    drawn.set_item_id(0);
    drawn.set_score(41);
    drawn.set_point(8);
    drawn.add_award_list()->set_award_index(2);
    deliver(brel::ID_S2C_DrawTurnTableInfo, drawn);
    EXPECT_EQ(41u, table->getScore());
    EXPECT_EQ(8u, table->getPoint());
    ASSERT_EQ(1u, table->getDrawInfo().getAwardList().size());
    EXPECT_EQ(2u, table->getDrawInfo().getAwardList()[0].getAwardIndex());
    drawn.set_ret(12);
    drawn.set_score(99);
    deliver(brel::ID_S2C_DrawTurnTableInfo, drawn);
    EXPECT_EQ(41u, table->getScore());

    EXPECT_EQ((std::vector<int>{11, 12}), ui.errors);
    EXPECT_EQ((std::vector<int>{kRotaryTableChanged, kRotaryTableChanged, kRotaryTableDrawn}), observer.ids());
    EXPECT_EQ(observer.posted[2].data, table);  // the draw's post carries the table
    // The table's state leaves the loading page alone; the refresh and both draws hide it.
    EXPECT_EQ(3, ui.loadingPageHidden);
}

TEST_F(HappyTableManagerTest, TheWorldsTableAndDrawFillTheStore) {
    ActivitySenders::sendGetTurnTableInfo(1);
    TurnTableSenders::sendDrawTurnTableInfo(1, 1, 48);  // the world's ticket stack
    EXPECT_EQ(5, answerRequests());  // the table; the tickets, the award's item, the role and the draw
    EXPECT_EQ(size_t(world.state<brel::S2C_GetTurnTableInfo>().award_list_size()), table->getAwardList(1).size());
    // The draw lands on cell 4, the Energy Potion's: one potion, no gold.
    ASSERT_EQ(1u, table->getDrawInfo().getAwardList().size());
    const TurnTableAwardInfo& award = table->getDrawInfo().getAwardList()[0];
    EXPECT_EQ((std::vector<uint32_t>{4, 1, 0}),
              (std::vector<uint32_t>{award.getAwardIndex(), award.getItemSize(), award.getGold()}));
    EXPECT_NE(0u, award.getItemId());
    EXPECT_EQ((std::vector<int>{kRotaryTableChanged, kRotaryTableDrawn}), observer.ids());
}

TEST_F(HappyTableManagerTest, ADrawIsWalkedOnceAwardByAward) {
    brel::S2C_DrawTurnTableInfo drawn;
    drawn.set_ret(0);
    drawn.set_type(1);
    drawn.set_draw_type(2);
    drawn.set_item_id(0);
    drawn.set_reason(7);
    out_base::TurnTableAward* first = drawn.add_award_list();
    first->set_award_index(8);
    first->mutable_knight()->set_id(0);  // present with id 0: no knight at all
    first->mutable_knight()->set_size(3);
    out_base::TurnTableAward* second = drawn.add_award_list();
    second->set_award_index(1);
    second->mutable_equipment()->set_id(0);  // equipment is copied whatever its id
    second->mutable_equipment()->set_size(2);
    table->setDrawResult(drawn);
    DrawTurnTableInfo& info = table->getDrawInfo();
    EXPECT_EQ(7u, info.getReason());
    const TurnTableAwardInfo* award = info.nextAward();
    ASSERT_TRUE(award);
    EXPECT_EQ((std::vector<uint32_t>{8, 0, 0}),
              (std::vector<uint32_t>{award->getAwardIndex(), award->getKnightId(), award->getKnightSize()}));
    award = info.nextAward();
    ASSERT_TRUE(award);
    EXPECT_EQ(2u, award->getEquipmentSize());
    EXPECT_EQ(nullptr, info.nextAward());
    EXPECT_EQ(nullptr, info.nextAward());

    drawn.clear_award_list();
    table->setDrawResult(drawn);
    EXPECT_EQ(nullptr, table->getDrawInfo().nextAward());
}

TEST_F(HappyTableManagerTest, TheWindowIsOpenUpToItsEndAndNeverWithoutOne) {
    const int64_t now = int64_t(int32_t(ServerTime::getInstance()->getCurrentTime()));
    struct Case {
        int64_t start;
        int64_t end;
        bool open;
        int64_t remain;
    };
    const Case cases[] = {
        {now - 10, now + 60, true, 60}, {now - 10, now, true, 0}, {now + 5, now + 60, false, 0},
        {now - 10, now - 1, false, 0},  {now - 10, 0, false, 0},  {0, 0, false, 0},
    };
    for (const Case& c : cases) {
        table->setActivityWindow(c.start, c.end);
        EXPECT_EQ(c.open, table->isOpen()) << c.start - now << " " << c.end - now;
        EXPECT_EQ(c.remain, table->getRemainTime()) << c.start - now << " " << c.end - now;
    }
    table->setActivityWindow(0, 0);
}

}  // namespace
}  // namespace gamestate_test
