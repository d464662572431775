#include "ServerTime.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "testsupport/CountingConnection.h"
#include "brel.pb.h"

namespace {

time_t g_now = 0;
time_t manualClock() { return g_now; }

// 2026-03-10 00:00:00 UTC.
const time_t kMidnight = 1773100800;

class ServerTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_now = kMidnight;
        ServerTime::purgeInstance();
        ServerTime::setDeviceClock(&manualClock);
        ASSERT_TRUE(network.connect());
    }
    void TearDown() override { ServerTime::setDeviceClock(nullptr); }
    static void step(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            ++g_now;
            engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f);
        }
    }

    int timeRequests() { return network.connection.sent[brel::ID_C2S_GetTime]; }

    ConnectedDispatcher network;
};

// Each test meets a fresh clock object.
TEST_F(ServerTimeTest, FollowsTheDeviceClockPlusTheLastOffset) {
    ServerTime* clock = ServerTime::getInstance();
    EXPECT_EQ(clock->getCurrentTime(), static_cast<uint32_t>(kMidnight));
    EXPECT_FALSE(ServerTime::isServerTimeSynced());

    clock->setServerTime(static_cast<int>(kMidnight) + 3600);
    EXPECT_TRUE(ServerTime::isServerTimeSynced());
    g_now += 100;
    EXPECT_EQ(clock->getCurrentTime(), static_cast<uint32_t>(kMidnight + 3700));
    EXPECT_EQ(clock->getCurrentHour(), 9);

    // Time 0 falls back to the device clock.
    clock->setServerTime(0);
    EXPECT_EQ(clock->getCurrentTime(), static_cast<uint32_t>(g_now));
    EXPECT_EQ(clock->getCurrentHour(), 8);
    EXPECT_TRUE(ServerTime::isServerTimeSynced());
}

TEST_F(ServerTimeTest, ATimeOfZeroDoesNotCountAsSynced) {
    ServerTime::getInstance()->setServerTime(0);
    EXPECT_FALSE(ServerTime::isServerTimeSynced());
}

TEST_F(ServerTimeTest, AsksForTheTimeAtOnceAndThenEvery900Ticks) {
    ServerTime::getInstance();
    // The scheduler's first frame starts the timer; the first tick follows a second later.
    step(1);
    EXPECT_EQ(timeRequests(), 0);
    step(1);
    EXPECT_EQ(timeRequests(), 1);
    step(899);
    EXPECT_EQ(timeRequests(), 1);
    step(1);
    EXPECT_EQ(timeRequests(), 2);
    step(1800);
    EXPECT_EQ(timeRequests(), 4);
}

TEST_F(ServerTimeTest, DaysFollowTheServerZone) {
    struct Case {
        const char* name;
        time_t now;
        time_t other;
        bool same;
    };
    const Case cases[] = {
        {"86401 s apart", kMidnight, kMidnight + 86401, false},
        {"15:59:59 and 16:00 UTC", kMidnight + 57599, kMidnight + 57600, false},
        {"23:00 and 01:00 next UTC day", kMidnight + 82800, kMidnight + 90000, true},
        {"same moment", kMidnight, kMidnight, true},
        {"23:00 and 01:00 UTC across a new year", 1798758000, 1798765200, true},
    };
    ServerTime* clock = ServerTime::getInstance();
    for (const Case& c : cases) {
        g_now = c.now;
        clock->setServerTime(static_cast<int>(c.now));
        EXPECT_EQ(clock->isSameDay(static_cast<uint32_t>(c.other)), c.same) << c.name;
    }
}

TEST_F(ServerTimeTest, ServerHoursOnTheDeviceClock) {
    struct Case {
        const char* tz;
        int offset;
        int local18;
    };
    const Case cases[] = {{"UTC-8", 8, 18}, {"UTC0", 0, 10}, {"EST5", -5, 5}, {"UTC-10", 10, 20}};
    ServerTime* clock = ServerTime::getInstance();
    for (const Case& c : cases) {
        setenv("TZ", c.tz, 1);
        tzset();
        EXPECT_EQ(clock->getLocalZoneOffsetHours(), c.offset) << c.tz;
        EXPECT_EQ(clock->serverHourToLocal(18), c.local18) << c.tz;
        EXPECT_EQ(clock->serverHourToLocal(2), (2 + c.offset - 8 + 24) % 24) << c.tz;
    }
    unsetenv("TZ");
    tzset();
}

}  // namespace
