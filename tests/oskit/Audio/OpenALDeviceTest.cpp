#include <gtest/gtest.h>

#include "Audio/OpenALDevice.h"

TEST(OpenALDeviceTest, OpensOnceForAllItsUsersAndClosesAfterTheLast) {
    OpenALDevice& output = OpenALDevice::shared();
    const int opened = output.timesOpened();
    ALCdevice* first = output.acquire();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, output.acquire());
    EXPECT_EQ(opened + 1, output.timesOpened());

    output.release();
    output.release();
    ALCdevice* again = output.acquire();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(opened + 2, output.timesOpened());
    output.release();
}
