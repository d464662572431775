#include "DailyLiveDataManager.h"

#include <filesystem>
#include <unistd.h>

#include "ConfigDataManager.h"
#include "DailyLiveReceivers.h"
#include "DataManager.h"
#include "DailyLiveListSenders.h"
#include "TableXml.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "platform/CCFileUtils.h"
#include "testsupport/DemoWorldReplies.h"
#include "testsupport/TempTable.h"

namespace gamestate_test {
namespace {

// The words of the gains text, and an item the player may be given.
class DailyLiveWordsEnvironment : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/dailyliveXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        ASSERT_TRUE(
            writeTableFile(m_dir + "/zconfig/words_info.xml", tableXml({{{"id", "99922"}, {"comment", "Gained:"}},
                                                                        {{"id", "10051"}, {"comment", " gold"}},
                                                                        {{"id", "10052"}, {"comment", " money"}}})));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
        loadTempTable({{{"id", "3001"}, {"name", "Potion"}}},
                      [](const std::string& path) { return ConfigDataManager::getInstance()->loadGameItemCfgs(path); });
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

private:
    std::string m_dir;
};

testing::Environment* const kWords = testing::AddGlobalTestEnvironment(new DailyLiveWordsEnvironment);

brel::S2C_GetDailyLive day(std::vector<std::pair<uint32_t, uint32_t>> done, std::vector<uint32_t> taken) {
    brel::S2C_GetDailyLive message;
    message.set_ret(0);
    message.set_active_point(999);  // never read
    for (const auto& [type, count] : done) {
        out_base::DailyLiveData* data = message.add_daily_data();
        data->set_type(type);
        data->set_finish_count(count);
    }
    for (uint32_t id : taken) message.add_rewarded_ids(id);
    return message;
}

class DailyLiveDataManagerTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerDailyLiveReceivers(dispatcher); }
    void SetUp() override {
        DemoWorldTest::SetUp();
        loadTempTable({{{"id", "3"}, {"type", "9"}, {"point", "5"}, {"count", "4"}, {"name", "third"}},
                       {{"id", "1"}, {"type", "1"}, {"point", "10"}, {"count", "3"}, {"name", "first"}},
                       {{"id", "2"}, {"type", "2"}, {"point", "10"}, {"count", "2"}, {"name", "second"}}},
                      [this](const std::string& path) { return live->loadActivityTable(path) ? 1 : 0; });
        loadTempTable({{{"id", "2"}, {"need_point", "60"}, {"words", "more"}}, {{"id", "1"}, {"need_point", "30"}}},
                      [this](const std::string& path) { return live->loadAwardTable(path) ? 1 : 0; });
        live->initWithMessage(day({}, {}));
        observer.clear();
    }

    DailyLiveDataManager* live = DailyLiveDataManager::getInstance();
};

TEST_F(DailyLiveDataManagerTest, TheTablesAreReadInIdOrder) {
    ASSERT_EQ(3u, live->getDailyLiveCfgCount());
    EXPECT_EQ("first", live->getDailyLiveCfgAt(0)->name);
    EXPECT_EQ("third", live->getDailyLiveCfgAt(2)->name);
    EXPECT_EQ(nullptr, live->getDailyLiveCfgAt(3));
    EXPECT_EQ("second", live->getDailyLiveCfgByType(2)->name);
    EXPECT_EQ(nullptr, live->getDailyLiveCfgByType(4));
    EXPECT_EQ(30u + 20u + 20u, live->getMaxPoints());
    EXPECT_EQ(60u, live->getDailyLiveAwardCfg(2)->need_point);
    EXPECT_EQ(1u, live->getAwards().begin()->first);
    EXPECT_FALSE(live->loadActivityTable(""));
    EXPECT_FALSE(live->loadActivityTable("/no/such/table.xml"));
    EXPECT_EQ(3u, live->getDailyLiveCfgCount());  // kept
}

TEST_F(DailyLiveDataManagerTest, TheDaysPointsAreCountedByTheTable) {
    deliver(brel::ID_S2C_GetDailyLive, day({{1, 5}, {7, 4}, {2, 1}}, {1}));
    EXPECT_EQ(3u, live->getFinishCount(1));  // capped at the row's count
    EXPECT_EQ(4u, live->getFinishCount(7));  // no row: one point each
    EXPECT_EQ(0u, live->getFinishCount(9));
    EXPECT_EQ(30u + 4u + 10u, live->getPoints());
    EXPECT_TRUE(live->isAwardReceived(1));
    deliver(brel::ID_S2C_GetDailyLive, day({{2, 2}}, {2}));
    EXPECT_FALSE(live->isAwardReceived(1));  // the later reply alone decides
    EXPECT_TRUE(live->isAwardReceived(2));
    EXPECT_EQ(0u, live->getFinishCount(1));
    EXPECT_EQ(20u, live->getPoints());

    brel::S2C_GetDailyLive refused = day({{1, 1}}, {});
    refused.set_ret(3);
    deliver(brel::ID_S2C_GetDailyLive, refused);
    EXPECT_EQ(20u, live->getPoints());
    EXPECT_EQ(std::vector<int>{3}, ui.errors);
    EXPECT_EQ((std::vector<int>{1400, 1400}), observer.ids());
}

TEST_F(DailyLiveDataManagerTest, AClaimMarksTheBoxAndNamesTheGains) {
    out_base::Item potion;
    potion.set_id(21);
    potion.set_item_info_id(3001);
    DataManager::getInstance()->addItem(potion);
    brel::S2C_GetDailyLiveAward claim;
    claim.set_ret(0);
    claim.set_daily_award_id(2);
    claim.set_gold(0);
    claim.set_money(50);
    claim.set_item_id(21);
    claim.set_item_size(3);
    claim.mutable_card()->set_id(77);  // not held: left out
    claim.mutable_card()->set_type(0);
    deliver(brel::ID_S2C_GetDailyLiveAward, claim);
    EXPECT_TRUE(live->isAwardReceived(2));
    ASSERT_EQ(std::vector<int>{1401}, observer.ids());
    EXPECT_EQ(0, static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
    EXPECT_STREQ("Gained: 50 money Potion*3", static_cast<engine::CCString*>(observer.posted[0].second)->getCString());
    EXPECT_EQ(0u, live->getPoints());  // a claim raises no points

    observer.clear();
    claim.set_ret(9);
    claim.set_daily_award_id(1);
    deliver(brel::ID_S2C_GetDailyLiveAward, claim);
    EXPECT_FALSE(live->isAwardReceived(1));
    ASSERT_EQ(std::vector<int>{1401}, observer.ids());
    EXPECT_EQ(9, static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
    EXPECT_EQ(nullptr, observer.posted[0].second);
    EXPECT_TRUE(ui.errors.empty());  // the dialog reports it
}

TEST_F(DailyLiveDataManagerTest, TheWorldsDayFillsTheStore) {
    DailyLiveListSenders::sendGetDailyLive();
    EXPECT_EQ(1, answerRequests());
    for (const auto& done : world.state<brel::S2C_GetDailyLive>().daily_data())
        EXPECT_EQ(std::min(done.finish_count(), unsigned(live->getDailyLiveCfgByType(done.type())->count)),
                  live->getFinishCount(done.type()));
    EXPECT_GT(live->getPoints(), 0u);
    EXPECT_EQ(std::vector<int>{1400}, observer.ids());
}

}  // namespace
}  // namespace gamestate_test
