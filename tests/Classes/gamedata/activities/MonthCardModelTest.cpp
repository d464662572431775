// The month-card rules: a running card, the days used, today's award and the offers' period.
#include <gtest/gtest.h>

#include "MonthCardModel.h"
#include "ServerTime.h"
#include "brel.pb.h"

#include <ctime>

namespace {

const time_t kNow = 1790000000;
const uint64_t kDay = 86400;

time_t fixedClock() { return kNow; }

// The start of the local calendar day that lies `days` days before now, plus an hour.
uint64_t localDayStart(int days) {
    time_t now = kNow;
    struct tm local;
    localtime_r(&now, &local);
    local.tm_mday -= days;
    local.tm_hour = 1;
    local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return uint64_t(mktime(&local));
}

class MonthCardModelTest : public ::testing::Test {
protected:
    void SetUp() override { ServerTime::setDeviceClock(&fixedClock); }
    void TearDown() override {
        model->reset();
        ServerTime::setDeviceClock(nullptr);
    }
    // One offer per (start, end) pair, ids from 1, each paying for 30 days; the card, when given,
    // holds offer 1.
    void configure(std::initializer_list<std::pair<uint64_t, uint64_t>> periods, uint64_t cardStart = 0,
                   uint64_t awardTime = 0) {
        brel::S2C_GetMonthCardConfig config;
        config.set_ret(0);
        uint32_t id = 0;
        for (const auto& period : periods) {
            out_base::MonthCardConfig* offer = config.add_month_card_config();
            offer->set_id(++id);
            offer->set_title("Month card");
            offer->set_start_time(period.first);
            offer->set_end_time(period.second);
            offer->set_award_count(30);
        }
        if (cardStart) {
            out_base::MonthCardModule* card = config.mutable_month_card();
            card->set_role_id(10001);
            card->set_month_card_id(1);
            card->set_start_time(cardStart);
            card->set_get_award_time(awardTime);
        }
        ASSERT_TRUE(model->initWithMessage(config));
    }
    MonthCardModel* model = MonthCardModel::getInstance();
};

TEST_F(MonthCardModelTest, TheCardRunsForItsAwardCountAndCountsTodayOnceTaken) {
    struct Case {
        int daysAgo;
        uint64_t awardTime;
        bool active;
        uint32_t used;
    };
    const uint64_t earlierToday = uint64_t(kNow) - 3600, yesterday = uint64_t(kNow) - 2 * kDay;
    const Case cases[] = {
        {0, 0, true, 0},               // started today, nothing taken
        {0, earlierToday, true, 1},    // started today, today's award taken
        {5, yesterday, true, 5},       // the sixth day, today not taken yet
        {29, earlierToday, true, 30},  // the last day, taken
        {30, 0, false, 30},            // over: every day counts
        {40, earlierToday, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysAgo);
        configure({{uint64_t(kNow) - 100 * kDay, uint64_t(kNow) + 100 * kDay}}, localDayStart(c.daysAgo), c.awardTime);
        EXPECT_EQ(c.active, model->hasActiveCard());
        EXPECT_EQ(c.used, model->getUsedDays(1));
        EXPECT_EQ(0u, model->getUsedDays(2));  // not the player's card
    }
}

TEST_F(MonthCardModelTest, ACardOfAnUnstartedOrUnknownOfferNeverRuns) {
    configure({{0, uint64_t(kNow) + kDay}}, localDayStart(1));
    EXPECT_FALSE(model->hasActiveCard());
    EXPECT_EQ(0u, model->getUsedDays(1));
    EXPECT_TRUE(model->isActivityOpen());  // the period runs from the beginning of time

    brel::S2C_GetMonthCardConfig config;
    config.set_ret(0);
    config.mutable_month_card()->set_role_id(1);
    config.mutable_month_card()->set_month_card_id(9);
    config.mutable_month_card()->set_start_time(localDayStart(1));
    ASSERT_TRUE(model->initWithMessage(config));
    EXPECT_FALSE(model->hasActiveCard());
    EXPECT_EQ(0u, model->getUsedDays(9));
    EXPECT_FALSE(model->isActivityOpen());  // no offers, no running card
    EXPECT_EQ(0u, model->getSecondsToEnd());
}

TEST_F(MonthCardModelTest, TheActivityShowsWithinThePeriodOrWhileACardRuns) {
    const uint64_t now = uint64_t(kNow);
    struct Case {
        std::pair<uint64_t, uint64_t> first, second;
        bool withCard;
        bool open;
        uint32_t secondsToEnd;
    };
    const Case cases[] = {
        {{now - 10, now + 50}, {now - 5, now + 20}, false, true, 50},
        {{now, now + 5}, {now + 1, now + 2}, false, true, 5},  // both bounds count
        {{now - 20, now - 10}, {now - 30, now}, false, true, 0},
        {{now + 10, now + 20}, {now + 5, now + 30}, false, false, 30},
        {{now - 20, now - 10}, {now - 30, now - 1}, false, false, 0},
        {{now - 20, now - 10}, {now - 30, now - 1}, true, true, 0},  // a running card keeps it open
    };
    for (const Case& c : cases) {
        configure({c.first, c.second}, c.withCard ? localDayStart(2) : 0);
        EXPECT_EQ(c.open, model->isActivityOpen());
        EXPECT_EQ(c.secondsToEnd, model->getSecondsToEnd());
    }
}

TEST_F(MonthCardModelTest, TodaysAwardFollowsTheServersDay) {
    // The server's day is 8 hours east of UTC: find the last server midnight before now.
    const uint64_t now = uint64_t(kNow), zone = 8 * 3600;
    const uint64_t serverMidnight = (now + zone) / kDay * kDay - zone;
    struct Case {
        uint64_t awardTime;
        bool taken;
    };
    const Case cases[] = {
        {now - 60, true},         {serverMidnight, true},   {serverMidnight - 1, false},
        {now - 23 * 3600, false}, {now - kDay - 10, false}, {0, false},
    };
    for (const Case& c : cases) {
        configure({{now - kDay, now + kDay}}, localDayStart(0), c.awardTime);
        EXPECT_EQ(c.taken, model->isAwardTakenToday()) << c.awardTime;
    }
}

}  // namespace
