#include "FreePickCardModel.h"
#include "NotificationIds.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "RewardReceivers.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

const uint32_t kNow = 1790000000;

time_t fixedClock() { return kNow; }

int integer(engine::CCObject* object) { return static_cast<engine::CCInteger*>(object)->getValue(); }

class FreePickCardModelTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerRewardReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        ServerTime::setDeviceClock(&fixedClock);
    }
    void TearDown() override {
        deliverTimes({0, 0, 0});  // every draw free
        engine::CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(model);
        ServerTime::setDeviceClock(nullptr);
        GameStateTest::TearDown();
    }
    void deliverTimes(const std::vector<uint32_t>& times, uint32_t ret = 0) {
        brel::S2C_LoginReward reward;
        reward.set_ret(ret);
        for (uint32_t time : times) reward.add_times(time);
        reward.add_statuses(1);
        reward.add_statuses(0);
        deliver(brel::ID_S2C_LoginReward, reward);
    }
    std::vector<uint32_t> counters() const {
        return {model->getFreeTime(0), model->getFreeTime(1), model->getFreeTime(2)};
    }
    void tick(float seconds) { engine::CCDirector::sharedDirector()->getScheduler()->update(seconds); }

    FreePickCardModel* model = FreePickCardModel::getInstance();
};

TEST_F(FreePickCardModelTest, TheLoginRewardSetsTheCountersBeforeThePagesHearOfIt) {
    deliverTimes({kNow + 15, 5, kNow + 25});
    EXPECT_EQ((std::vector<uint32_t>{15, 0, 25}), counters());
    ASSERT_EQ((std::vector<int>{kFreePicksChanged, kLoginRewarded}), observer.ids());
    EXPECT_EQ(1, integer(observer.posted[0].first));
    EXPECT_EQ(0, integer(observer.posted[1].first));
    auto* reward = static_cast<engine::CCDictionary*>(observer.posted[1].second);
    auto* times = static_cast<engine::CCArray*>(reward->objectForKey("times"));
    ASSERT_EQ(3u, times->count());
    EXPECT_STREQ("5", static_cast<engine::CCString*>(times->objectAtIndex(1))->getCString());
    EXPECT_EQ(nullptr, reward->objectForKey("timer"));
    EXPECT_EQ(2u, static_cast<engine::CCArray*>(reward->objectForKey("statuses"))->count());

    observer.clear();
    tick(0);
    tick(10.0f);
    EXPECT_EQ((std::vector<uint32_t>{5, 0, 15}), counters());
    EXPECT_TRUE(observer.ids().empty());
    tick(10.0f);
    EXPECT_EQ((std::vector<uint32_t>{0, 0, 5}), counters());
    ASSERT_EQ(std::vector<int>{kFreePicksChanged}, observer.ids());
    EXPECT_EQ(2, integer(observer.posted[0].first));
    tick(10.0f);
    EXPECT_EQ(3, model->getFreePickCount());
    tick(10.0f);  // no counter left: the tick has stopped
    EXPECT_EQ(2u, observer.ids().size());
}

TEST_F(FreePickCardModelTest, TicksRoundToWholeSecondsAndShortListsKeepTheRest) {
    deliverTimes({kNow + 30, kNow + 30, kNow + 30});
    model->update(9.6f);
    EXPECT_EQ((std::vector<uint32_t>{20, 20, 20}), counters());
    model->update(9.4f);
    EXPECT_EQ((std::vector<uint32_t>{11, 11, 11}), counters());

    // A short list: the counters it leaves keep running; the badge counts the reply's passed moments.
    observer.clear();
    deliverTimes({kNow - 1});
    EXPECT_EQ((std::vector<uint32_t>{0, 11, 11}), counters());
    ASSERT_EQ((std::vector<int>{kFreePicksChanged, kLoginRewarded}), observer.ids());
    EXPECT_EQ(1, integer(observer.posted[0].first));
    deliverTimes({0, 0, 0});
    observer.clear();
    deliverTimes({kNow + 5, kNow});
    EXPECT_EQ((std::vector<uint32_t>{5, 0, 0}), counters());
    EXPECT_EQ(1, integer(observer.posted.at(0).first));
    EXPECT_EQ(2, model->getFreePickCount());

    observer.clear();
    deliverTimes({4000000000u});
    EXPECT_EQ((std::vector<uint32_t>{4000000000u - kNow, 0, 0}), counters());
    auto* reward = static_cast<engine::CCDictionary*>(observer.posted.at(1).second);
    auto* times = static_cast<engine::CCArray*>(reward->objectForKey("times"));
    EXPECT_STREQ("4000000000", static_cast<engine::CCString*>(times->objectAtIndex(0))->getCString());

    observer.clear();
    deliverTimes({0, 0, 0}, 3);  // refused: the counters stay
    EXPECT_EQ(4000000000u - kNow, model->getFreeTime(0));
    ASSERT_EQ(std::vector<int>{kLoginRewarded}, observer.ids());
    EXPECT_EQ(3, integer(observer.posted[0].first));
    EXPECT_EQ(nullptr, observer.posted[0].second);
    EXPECT_EQ(std::vector<int>{3}, ui.errors);
}

}  // namespace
}  // namespace gamestate_test
