#include "Foundation/Log.h"
#include "Foundation/NSLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <sys/stat.h>

#include "testsupport/TempDirectory.h"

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

TEST_F(LogTest, ALogFileGetsEveryLineWrittenOnlyItsOwnerReads) {
    TempDirectory directory;
    const std::string path = directory.path() + "/client.log";
    ASSERT_TRUE(Log::setFile(path));
    Log::setLevel(LogLevel::Notice);
    testing::internal::CaptureStderr();
    Log::printf(LogLevel::Error, "cannot reach %s", "127.0.0.1:1");
    Log::printf(LogLevel::Debug, "not at this level");
    Log::printf(LogLevel::Notice, "screenshot in %s", "/x");
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(Log::setFile(""));
    Log::printf(LogLevel::Error, "after the file was closed");
    std::ifstream file(path);
    const std::string logged{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(logged, err);
    EXPECT_NE(logged.find("] error: cannot reach 127.0.0.1:1\n"), std::string::npos) << logged;
    EXPECT_NE(logged.find("] notice: screenshot in /x\n"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("not at this level"), std::string::npos) << logged;
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(Log::setFile(directory.path() + "/no/such/directory/client.log"));
}

}  // namespace
