#include <gtest/gtest.h>

#include <string>

#include "Foundation/Log.h"
#include "platform/CCLog.h"

using namespace engine;

namespace {

// The engine's log lines, told at the debug level (every line) unless a test sets another.
class CCLogTest : public testing::Test {
protected:
    void SetUp() override {
        m_level = Log::level();
        Log::setLevel(LogLevel::Debug);
    }
    void TearDown() override { Log::setLevel(m_level); }

    // What the calls wrote after each line's time stamp, program and thread.
    static std::string loggedMessages(const std::string& lines) {
        std::string messages;
        for (size_t at = 0; at < lines.size();) {
            const size_t end = lines.find('\n', at);
            const std::string line = lines.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
            const size_t start = line.find("] ");
            messages += start == std::string::npos ? line : line.substr(start + 2);
            if (end == std::string::npos) break;
            at = end + 1;
        }
        return messages;
    }

    LogLevel m_level = LogLevel::Notice;
};

TEST_F(CCLogTest, PrefixesAndEndsTheLine) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    CCLog("value %d of %s, 100%%", 3, "%s");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(loggedMessages(testing::internal::GetCapturedStderr()), "debug: Engine: value 3 of %s, 100%\n");
}

TEST_F(CCLogTest, LongMessagesAreCut) {
    const std::string big(20000, 'm');
    testing::internal::CaptureStderr();
    CCLog("%s", big.c_str());
    EXPECT_EQ(loggedMessages(testing::internal::GetCapturedStderr()),
              "debug: Engine: " + std::string(16383, 'm') + "\n");
}

// Each kind of line at its level: at the default level (notice) the tracing and the game's progress
// are quiet, a fault and a refusal are told; info adds the progress, debug the tracing.
TEST_F(CCLogTest, EachLineIsToldAtItsLevel) {
    const struct {
        LogLevel level;
        const char* expected;
    } cases[] = {
        {LogLevel::Error, "error: no layout\n"},
        {LogLevel::Warning, "error: no layout\nwarning: entry refused\n"},
        {LogLevel::Notice, "error: no layout\nwarning: entry refused\nnotice: connection lost\n"},
        {LogLevel::Info, "error: no layout\nwarning: entry refused\nnotice: connection lost\ninfo: entering home\n"},
        {LogLevel::Debug,
         "error: no layout\nwarning: entry refused\nnotice: connection lost\ninfo: entering home\n"
         "debug: Engine: loaded 4 textures\n"},
    };
    for (const auto& c : cases) {
        Log::setLevel(c.level);
        testing::internal::CaptureStderr();
        CCLogError("no %s", "layout");
        CCLogWarning("entry %s", "refused");
        CCLogNotice("connection %s", "lost");
        CCLogInfo("entering %s", "home");
        CCLog("loaded %d textures", 4);
        EXPECT_EQ(loggedMessages(testing::internal::GetCapturedStderr()), c.expected) << int(c.level);
    }
}

TEST_F(CCLogTest, TheTracingsRulersReadAsWords) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"http response code===================================0", "http response code: 0"},
        {"load configs1=======================1703", "load configs1: 1703"},
        {"pull serverList is fail-----------------------", "pull serverList is fail"},
        {"!!!!!!!!!!!!,we receive world boss battle info", "we receive world boss battle info"},
        {"a -- b, x==y, -1 and 2-3", "a -- b, x==y, -1 and 2-3"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        CCLog("%s", c.text);
        EXPECT_EQ(loggedMessages(testing::internal::GetCapturedStderr()),
                  std::string("debug: Engine: ") + c.expected + "\n");
    }
}

}  // namespace
