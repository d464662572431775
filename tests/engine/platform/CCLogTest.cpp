#include <gtest/gtest.h>

#include <string>

#include "platform/CCLog.h"

using namespace engine;

TEST(CCLogTest, PrefixesAndEndsTheLine) {
    testing::internal::CaptureStdout();
    CCLog("value %d of %s, 100%%", 3, "%s");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Engine: value 3 of %s, 100%\n");
}

TEST(CCLogTest, LongMessagesAreCut) {
    const std::string big(20000, 'm');
    testing::internal::CaptureStdout();
    CCLog("%s", big.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Engine: " + std::string(16383, 'm') + "\n");
}
