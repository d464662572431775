// A login against the demo world through the real login handler and dispatcher with every
// feature's receivers: after the initial burst the stores hold the world's player, and the
// re-login reset empties them again.
#include "LoginTestSupport.h"
#include "NotificationIds.h"

#include "BuddyDataManager.h"
#include "DataManager.h"
#include "GameDataReset.h"
#include "GameHandler.h"
#include "GameReceivers.h"
#include "KnightInfo.h"
#include "MailDataManager.h"
#include "SeptDataManager.h"
#include "SeptEventDataManager.h"
#include "SeptTaskDataManager.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "TaskInfo.h"
#include "TaskModel.h"
#include "brel.pb.h"
#include "testsupport/GLTestContext.h"

using logintest::LoginTest;

namespace {

class WholeLoginStoresTest : public LoginTest {
protected:
    void SetUp() override {
        // The server notice the world pushes after the login builds its banner's nodes.
        ASSERT_NE(testsupport::currentGLContext(), nullptr);
        LoginTest::SetUp();
        registerGameReceivers(*MessageDispatcher::getInstance());
        NotificationManager::getInstance()->update(0);  // the clan store listens from here
    }
    void TearDown() override {
        resetGameData();
        LoginTest::TearDown();
    }
    void logIn() {
        loadServerList();
        handler()->requestLoginToken(testsupport::DevServerFixture::demoUuid(),
                                     testsupport::DevServerFixture::demoPassword(), 100, true);
    }
    // The burst's replies and the clan's follow-ups are in once the full refresh is announced and
    // the clan members came.
    bool stateLoaded() const {
        return m_recorder.find(kFullRefreshDone) && m_recorder.find(kSeptMembers) &&
               BuddyDataManager::getInstance()->getBuddyCount() > 0;
    }
};

TEST_F(WholeLoginStoresTest, TheStoresHoldTheWorldsPlayerUntilTheReset) {
    logIn();
    ASSERT_TRUE(stepUntil([this] { return stateLoaded(); }));

    DataManager* store = DataManager::getInstance();
    EXPECT_EQ(10001, store->getRoleInfo().id);
    EXPECT_EQ("Aldric", store->getRoleInfo().name);
    EXPECT_EQ(12, store->getRoleInfo().level);
    ASSERT_NE(nullptr, store->findEquippedKnightById(1u));
    EXPECT_EQ(1001, store->findEquippedKnightById(1u)->info_id);
    EXPECT_NE(nullptr, store->findUnequippedKnightById(5u));
    EXPECT_EQ(5, store->getItemCountByInfoId(3001));
    ASSERT_NE(nullptr, SlotInfoList::getSlotByNumber(2));
    EXPECT_EQ(store->findEquippedKnightById(2u), SlotInfoList::getSlotByNumber(2)->getKnightInfo());

    ASSERT_NE(nullptr, TaskModel::getInstance()->getTask(102));
    EXPECT_EQ(33u, TaskModel::getInstance()->getTask(102)->getProgress());
    EXPECT_NE(nullptr, MailDataManager::getInstance()->getMailById(31));
    ASSERT_EQ(2u, BuddyDataManager::getInstance()->getBuddyCount());
    EXPECT_EQ("Brenna", BuddyDataManager::getInstance()->getBuddyAt(0)->getName());

    SeptDataManager* septs = SeptDataManager::getInstance();
    ASSERT_TRUE(septs->hasSept());
    EXPECT_EQ("Iron Oaks", septs->getSeptDetailInfo()->getName());
    ASSERT_EQ(6u, septs->getMemberList().size());
    EXPECT_EQ("Aldric", septs->getMemberAt(0)->getName());
    EXPECT_EQ(2, septs->getMemberAt(1)->getPosition());
    ASSERT_TRUE(stepUntil([] { return SeptTaskDataManager::getInstance()->findTask(2) != nullptr; }));
    EXPECT_EQ(20, SeptTaskDataManager::getInstance()->getResetPrice());

    // The re-login reset, twice: nothing of the old player stays.
    SeptEventDataManager::getInstance()->setPaging(0, 10, false);
    resetGameData();
    resetGameData();
    EXPECT_EQ(0, DataManager::getInstance()->getRoleInfo().id);
    EXPECT_EQ(nullptr, DataManager::getInstance()->findEquippedKnightById(1u));
    EXPECT_EQ(nullptr, SlotInfoList::getSlotByNumber(2));
    EXPECT_EQ(0u, TaskModel::getInstance()->getTaskCount());
    EXPECT_FALSE(septs->hasSept());
    EXPECT_EQ(nullptr, septs->getSeptDetailInfo());
    EXPECT_TRUE(septs->getMemberList().empty());
    EXPECT_EQ(nullptr, SeptTaskDataManager::getInstance()->findTask(2));
    EXPECT_EQ(10, SeptEventDataManager::getInstance()->getStartIndex());  // the event window stays
    EXPECT_EQ(2u, BuddyDataManager::getInstance()->getBuddyCount());      // friends are not reset
    EXPECT_FALSE(handler()->isKeepAliveScheduled());
}

}  // namespace
