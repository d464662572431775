#include "HandBookDataManager.h"
#include "NotificationIds.h"

#include "HandbookConfigTable.h"
#include "HandbookReceivers.h"
#include "HandbookSenders.h"
#include "brel.pb.h"
#include "testsupport/DemoWorldReplies.h"

namespace gamestate_test {
namespace {

class HandBookDataManagerTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerHandbookReceivers(dispatcher); }
    void SetUp() override {
        DemoWorldTest::SetUp();
        handbook->clearCollectedIds();
    }
    void collect(std::vector<uint32_t> ids) {
        brel::S2C_GetHandbook message;
        message.set_ret(7);  // stored whatever the result says
        for (uint32_t id : ids) message.add_handbook_info_id(id);
        deliver(brel::ID_S2C_GetHandbook, message);
    }

    HandBookDataManager* handbook = HandBookDataManager::getInstance();
};

TEST_F(HandBookDataManagerTest, EachListReplacesTheCollectedEntries) {
    EXPECT_FALSE(handbook->isCollected(3));
    collect({3, 8});
    EXPECT_TRUE(handbook->isCollected(3));
    EXPECT_TRUE(handbook->isCollected(8));
    collect({5});
    EXPECT_FALSE(handbook->isCollected(3));
    EXPECT_TRUE(handbook->isCollected(5));
    deliverBody(brel::ID_S2C_AddHandbook, "");  // changes nothing
    EXPECT_TRUE(handbook->isCollected(5));
    handbook->clearCollectedIds();
    EXPECT_FALSE(handbook->isCollected(5));
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ((std::vector<int>{kHandbookChanged, kHandbookChanged}), observer.ids());
}

TEST_F(HandBookDataManagerTest, TheGridTakesItsRowsFourAtATime) {
    std::vector<HandbookCfg> rows(10);
    std::vector<HandbookCfg*> shown;
    for (HandbookCfg& row : rows) shown.push_back(&row);
    handbook->setShownRows(shown);
    struct Case {
        int first, count;
        size_t rows;
    };
    const Case cases[] = {{0, 4, 4}, {4, 4, 4}, {8, 4, 2}, {10, 4, 0}, {12, 4, 0}, {0, 0, 0}, {2, -1, 0}, {9, 20, 1}};
    for (const Case& c : cases) {
        const std::vector<HandbookCfg*> got = handbook->getShownRows(c.first, c.count);
        ASSERT_EQ(c.rows, got.size()) << c.first << "+" << c.count;
        if (!got.empty()) {
            EXPECT_EQ(&rows[size_t(c.first)], got.front());
        }
    }
    handbook->setShownRows({});
    EXPECT_TRUE(handbook->getShownRows(0, 4).empty());
}

TEST_F(HandBookDataManagerTest, TheWorldsCollectionFillsTheStore) {
    HandbookSenders::sendGetHandbook();
    EXPECT_EQ(1, answerRequests());
    for (uint32_t id : world.state<brel::S2C_GetHandbook>().handbook_info_id())
        EXPECT_TRUE(handbook->isCollected(int(id)));
    EXPECT_TRUE(handbook->isCollected(3)) << "Gawain, whom the player holds";
    EXPECT_FALSE(handbook->isCollected(6)) << "Galahad, whom the player never had";
    EXPECT_EQ(std::vector<int>{kHandbookChanged}, observer.ids());
}

}  // namespace
}  // namespace gamestate_test
