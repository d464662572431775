// Unpacking one archive on the calling thread: entry names of any length the format allows.
#include "UnzipArchive.h"

#include "Foundation/NSPathUtilities.h"
#include "ZipTestSupport.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class UnzipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/unzip-archive-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        home = pattern;
        NSSetHomeDirectory(home);
        storage = engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "res";
        std::filesystem::create_directories(storage);
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    std::string home, storage;
};

TEST_F(UnzipArchiveTest, LongEntryNamesAreReadWhole) {
    const std::string directories = std::string(200, 'd') + "/" + std::string(200, 'e') + "/";
    const struct {
        std::string name;
        int result;
    } cases[] = {
        // 600 bytes in pieces the file system takes: unpacked under its full name.
        {directories + std::string(600 - directories.size(), 'f'), 1},
        // One piece of 600 bytes is longer than a file name may be: the archive fails, nothing is written.
        {std::string(600, 'g'), 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.name.size(), 600u);
        const std::string archive = home + "/long.zip";
        std::filesystem::remove(archive);
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        writeZip(archive, {{c.name, "long named"}});
        EXPECT_EQ(unzipArchive(archive, storage, nullptr), c.result) << c.name.substr(0, 8);
        EXPECT_EQ(std::filesystem::is_empty(storage), c.result == 0) << c.name.substr(0, 8);
        if (c.result == 1) {
            EXPECT_EQ(readFile(storage + "/" + c.name), "long named");
        }
    }
}

}  // namespace
