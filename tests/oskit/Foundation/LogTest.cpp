#include "Foundation/Log.h"
#include "Foundation/NSLog.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

class LogTest : public testing::Test {
protected:
    void SetUp() override { m_level = Log::level(); }
    void TearDown() override { Log::setLevel(m_level); }

    LogLevel m_level = LogLevel::Notice;
};

TEST_F(LogTest, ParsesEveryLevelName) {
    const struct {
        const char* text;
        bool known;
        LogLevel level;
    } cases[] = {
        {"error", true, LogLevel::Error}, {"warning", true, LogLevel::Warning}, {"notice", true, LogLevel::Notice},
        {"info", true, LogLevel::Info},   {"debug", true, LogLevel::Debug},     {"Warning", false, LogLevel::Debug},
        {"", false, LogLevel::Debug},     {"verbose", false, LogLevel::Debug},
    };
    for (const auto& c : cases) {
        LogLevel level = LogLevel::Debug;
        EXPECT_EQ(Log::parseLevel(c.text, level), c.known) << c.text;
        EXPECT_EQ(level, c.level) << c.text;
    }
}

TEST_F(LogTest, WritesTheLinesAtOrBelowItsLevel) {
    Log::setLevel(LogLevel::Warning);
    testing::internal::CaptureStderr();
    Log::printf(LogLevel::Error, "disk %s", "full");
    Log::printf(LogLevel::Warning, "slow %d", 3);
    Log::printf(LogLevel::Notice, "screenshot in %s", "/x");
    NSLog("an info line");
    const std::string out = testing::internal::GetCapturedStderr();
    // One format: date, time, program, process and thread, level, message.
    const std::regex expected(
        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} [^ \\[]+\\[\\d+:\\d+\\] error: disk full\n"
        "\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} [^ \\[]+\\[\\d+:\\d+\\] warning: slow 3\n");
    EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

TEST_F(LogTest, NSLogIsAnInfoLineEndedOnce) {
    Log::setLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    NSLog("keychain %s\n", "ready");
    const std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("] info: keychain ready\n"), std::string::npos) << out;
    EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
}

}  // namespace
