#include <gtest/gtest.h>

#include <string>

#include "Foundation/Log.h"
#include "platform/CCLog.h"

using namespace engine;

namespace {

// The engine's log lines, told at the info level, for the test's length.
class CCLogTest : public testing::Test {
protected:
    void SetUp() override {
        m_level = Log::level();
        Log::setLevel(LogLevel::Info);
    }
    void TearDown() override { Log::setLevel(m_level); }

    // What a CCLog call wrote after the line's time stamp, program and thread.
    static std::string loggedMessage(const std::string& line) {
        const size_t start = line.find("] ");
        return start == std::string::npos ? line : line.substr(start + 2);
    }

    LogLevel m_level = LogLevel::Notice;
};

TEST_F(CCLogTest, PrefixesAndEndsTheLine) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    CCLog("value %d of %s, 100%%", 3, "%s");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(loggedMessage(testing::internal::GetCapturedStderr()), "info: Engine: value 3 of %s, 100%\n");
}

TEST_F(CCLogTest, LongMessagesAreCut) {
    const std::string big(20000, 'm');
    testing::internal::CaptureStderr();
    CCLog("%s", big.c_str());
    EXPECT_EQ(loggedMessage(testing::internal::GetCapturedStderr()), "info: Engine: " + std::string(16383, 'm') + "\n");
}

TEST_F(CCLogTest, QuietBelowTheInfoLevel) {
    Log::setLevel(LogLevel::Notice);
    testing::internal::CaptureStderr();
    CCLog("loaded %d textures", 4);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
