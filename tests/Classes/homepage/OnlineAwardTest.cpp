// How long the online-gift button counts down before its next gift is ready.
#include <gtest/gtest.h>

#include "OnlineAward.h"

namespace {

TEST(OnlineAwardTest, TheNextGiftWaitsItsSecondsAfterThePreviousOne) {
    struct Case {
        uint64_t since;
        int wait;
        uint64_t now;
        int remaining;
    };
    const Case cases[] = {
        {1000, 300, 1000, 300},                                                // collected just now: the whole wait
        {1000, 300, 1100, 200}, {1000, 300, 1299, 1},   {1000, 300, 1300, 0},  // exactly the wait ago: ready
        {1000, 300, 5000, 0},   {2000, 300, 1000, 300},                        // a time in the future: the whole wait
        {0, 60, 1000, 0},                                                      // no previous gift: ready at once
        {1000, 0, 1000, 0},                                                    // no wait at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.remaining, OnlineAward::getRemainingTime(c.since, c.wait, c.now)) << c.since << " " << c.now;
}

}  // namespace
