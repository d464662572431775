#include <gtest/gtest.h>
#include "NotificationIds.h"

#include "DungeonManager.h"
#include "EliteDungeonManager.h"
#include "MapData.h"
#include "MonsterConfigTable.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "brel.pb.h"
#include "testsupport/CountingConnection.h"
#include "testsupport/TempTable.h"

#include <map>
#include <memory>

namespace {

using qorv::DungeonManager;

// Chapters 1 -> 2 -> 3 on maps 1, 2, 3; chapter 1 has five fights, chapter 2 seven, chapter 3 none.
template <typename Mode>
void loadTables() {
    std::vector<TableRow> chapters = {
        {{"id", "1"}, {"name", "Gate"}, {"desc", "The gate"}, {"front_chapter_id", "0"}, {"map_id", "1"}},
        {{"id", "2"}, {"name", "Hall"}, {"desc", "The hall"}, {"front_chapter_id", "1"}, {"map_id", "2"}},
        {{"id", "3"}, {"name", "Vault"}, {"desc", ""}, {"front_chapter_id", "2"}, {"map_id", "3"}}};
    std::vector<TableRow> maps;
    for (const char* id : {"1", "2", "3"})
        maps.push_back({{"id", id},
                        {"name", std::string("Map ") + id},
                        {"icon", id},
                        {"open_level", "1" + std::string(id)},
                        {"front_map_id", "0"}});
    std::vector<TableRow> tasks;
    for (int id : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205, 206, 207})
        tasks.push_back({{"id", std::to_string(id)},
                         {"chapter_id", std::to_string(id / 100)},
                         {"type", "1"},
                         {"desc", "fight " + std::to_string(id)},
                         {"desc1", ""},
                         {"comment", "note"},
                         {"complete_val", "9001"},
                         {"award_val_1", "30"},
                         {"award_val_2", "70"}});
    loadTempTable(chapters, [](const std::string& path) { return Mode::Chapters::getInstance()->load(path); });
    loadTempTable(maps, [](const std::string& path) { return Mode::Maps::getInstance()->load(path); });
    loadTempTable(tasks, [](const std::string& path) { return Mode::Tasks::getInstance()->load(path); });
    loadTempTable({{{"id", "9001"}, {"name", "Bandit"}}},
                  [](const std::string& path) { return qorv::MonsterConfigTable::getInstance()->load(path); });
}

struct Notifications : ObserverProtocol {
    std::map<int, int> posted;
    Notifications() { NotificationManager::getInstance()->addObserver(this); }
    ~Notifications() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override { ++posted[message->id]; }
};

template <typename Message>
void addRecord(Message& message, unsigned id, unsigned status) {
    out_base::Dungeon* record = message.add_dungeon();
    record->set_id(id);
    record->set_status(status);
    record->set_count(1);
}

class DungeonManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        loadTables<qorv::NormalDungeonMode>();
        loadTables<qorv::EliteDungeonMode>();
    }
    void SetUp() override {
        ASSERT_TRUE(dispatcher.connect());
        manager()->reset();
    }
    void TearDown() override { manager()->reset(); }
    static DungeonManager* manager() { return DungeonManager::getInstance(); }
    // The first list: chapter 1 with four fights defeated and the boss open.
    void reportChapterOneAtItsBoss() {
        brel::S2C_GetDungeon list;
        list.set_ret(0);
        list.set_reset_count(1);
        list.set_all_count(3);
        for (unsigned id = 101; id <= 104; ++id) addRecord(list, id, 3);
        addRecord(list, 105, 2);
        manager()->setDungeonList(list);
        manager()->selectChapter(1);
    }

    ConnectedDispatcher dispatcher;
    Notifications notifications;
};

TEST_F(DungeonManagerTest, FirstListIsAnnouncedOnceAndAsksForThePriceUntilOneIsKnown) {
    manager()->requestDungeonList();
    EXPECT_EQ(dispatcher.connection.sent[brel::ID_C2S_GetDungeon], 1);
    reportChapterOneAtItsBoss();
    EXPECT_TRUE(manager()->isLoaded());
    EXPECT_EQ(notifications.posted[kNormalListLoaded], 1);
    EXPECT_EQ(dispatcher.connection.sent[brel::ID_C2S_GetResetDungeonPrice], 1);
    EXPECT_EQ(manager()->getRemainingResetCount(), 2);

    manager()->setResetPrice(20);
    brel::S2C_GetDungeon again;
    again.set_ret(0);
    again.set_reset_count(5);
    again.set_all_count(3);
    manager()->setDungeonList(again);
    EXPECT_EQ(notifications.posted[kNormalListLoaded], 1) << "a later list posts nothing";
    EXPECT_EQ(dispatcher.connection.sent[brel::ID_C2S_GetResetDungeonPrice], 1) << "price known";
    EXPECT_EQ(manager()->getRemainingResetCount(), -2);
    manager()->requestDungeonList();
    EXPECT_EQ(dispatcher.connection.sent[brel::ID_C2S_GetDungeon], 1) << "asked once per login";
}

TEST_F(DungeonManagerTest, ChapterSlotsAndTheirTexts) {
    reportChapterOneAtItsBoss();
    EXPECT_EQ(manager()->getCurrentTaskIndex(), 4) << "the open boss is current";
    EXPECT_EQ(manager()->getCurrentTaskId(), 105);
    EXPECT_EQ(manager()->selectTask(0), 3);
    EXPECT_EQ(manager()->getCurrentTaskIndex(), 4) << "a defeated fight does not become current";
    EXPECT_EQ(manager()->getTaskDesc(4), "fight 105");
    EXPECT_EQ(manager()->getTaskComment(4), "note");
    EXPECT_EQ(manager()->getTaskAwards(4), std::make_pair(30, 70));
    const MonsterSlotInfo boss = manager()->getMonsterSlotInfo(4);
    EXPECT_EQ(boss.name, "Bandit");
    EXPECT_EQ(boss.status, 2);
    EXPECT_EQ(boss.type, 1);
    EXPECT_EQ(manager()->getChapterName(1), "Gate");
    EXPECT_EQ(manager()->getChapterName(42), "");
    EXPECT_EQ(manager()->getMapBackground(1), "mainresource/bg/1.jpg.mine");
    EXPECT_EQ(manager()->getMapBackground(42), "");
    EXPECT_TRUE(manager()->hasCompletedTask());
    EXPECT_FALSE(manager()->isChapterComplete(1));
    EXPECT_TRUE(manager()->isChapterReached(1));
    EXPECT_TRUE(manager()->isChapterComplete(3)) << "a chapter without tasks counts as complete";
    EXPECT_FALSE(manager()->isChapterReached(3));
}

TEST_F(DungeonManagerTest, DefeatingTheBossMovesOnToTheNextChapter) {
    reportChapterOneAtItsBoss();
    brel::S2C_AddDungeon added;
    addRecord(added, 105, 3);
    addRecord(added, 201, 2);
    manager()->addDungeons(added);
    EXPECT_EQ(manager()->getCurrentChapterId(), 2);
    EXPECT_EQ(manager()->getCurrentTaskId(), 201);
    EXPECT_EQ(notifications.posted[kChapterMoved], 1);
    EXPECT_TRUE(manager()->isChapterComplete(1));
}

TEST_F(DungeonManagerTest, SetMovesOnOnlyWhenTheNextChapterHasAKnownTask) {
    reportChapterOneAtItsBoss();
    brel::S2C_SetDungeon set;
    addRecord(set, 105, 3);
    manager()->setDungeons(set);
    EXPECT_EQ(manager()->getCurrentChapterId(), 1) << "nothing of chapter 2 is known yet";
    brel::S2C_SetDungeon next;
    addRecord(next, 201, 2);
    manager()->setDungeons(next);
    EXPECT_EQ(manager()->getCurrentChapterId(), 2);
    EXPECT_EQ(notifications.posted[kChapterMoved], 1);
}

TEST_F(DungeonManagerTest, SelectChapterFillsFiveSlotsInFirstReportOrder) {
    brel::S2C_GetDungeon list;
    list.set_ret(0);
    for (unsigned id : {207u, 203u, 201u, 202u, 204u, 205u, 206u}) addRecord(list, id, 3);
    manager()->setDungeonList(list);
    manager()->selectChapter(2);
    const unsigned expected[] = {207, 203, 201, 202, 204};
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(manager()->getTaskDesc(slot), "fight " + std::to_string(expected[slot]));
    EXPECT_EQ(manager()->selectTask(5), -1);
}

TEST_F(DungeonManagerTest, MapListShowsOpenAndFinishedChapters) {
    reportChapterOneAtItsBoss();
    std::unique_ptr<MapData> data(manager()->createMapData());
    EXPECT_EQ(data->notifyId, kOpenCopyPage);
    EXPECT_EQ(data->titleTextId, 22024);
    EXPECT_TRUE(data->isDungeon);
    ASSERT_EQ(data->items.size(), 3u);
    EXPECT_EQ(data->items[0].name, "Map 1");
    EXPECT_EQ(data->items[0].iconImage, "mainresource/icon/task/1.png.mine");
    EXPECT_EQ(data->items[0].id, 1);
    EXPECT_TRUE(data->items[0].isOpen);
    EXPECT_FALSE(data->items[0].isComplete);
    EXPECT_FALSE(data->items[1].isOpen);
    EXPECT_EQ(data->items[1].openLevel, 0) << "the normal list fills no open level";
}

TEST_F(DungeonManagerTest, EliteTwinMovesOnSilentlyAndListsOpenLevels) {
    EliteDungeonManager* elite = EliteDungeonManager::getInstance();
    brel::S2C_GetDungeonEx list;
    list.set_ret(0);
    for (unsigned id = 101; id <= 105; ++id) addRecord(list, id, id == 105 ? 2 : 3);
    elite->setDungeonList(list);
    EXPECT_EQ(notifications.posted[kEliteListLoaded], 1);
    EXPECT_EQ(dispatcher.connection.sent[brel::ID_C2S_GetResetDungeonPriceEx], 1);
    elite->selectChapter(1);
    brel::S2C_AddDungeonEx added;
    addRecord(added, 105, 3);
    elite->addDungeons(added);
    EXPECT_EQ(elite->getCurrentChapterId(), 2);
    EXPECT_EQ(notifications.posted[kChapterMoved], 0);
    std::unique_ptr<MapData> data(elite->createMapData());
    EXPECT_EQ(data->notifyId, kOpenEliteCopyPage);
    EXPECT_EQ(data->items[1].openLevel, 12);
}

}  // namespace
