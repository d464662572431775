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
        UnpackResult result;
    } cases[] = {
        // 600 bytes in pieces the file system takes: unpacked under its full name.
        {directories + std::string(600 - directories.size(), 'f'), UnpackResult::kUnpacked},
        // One piece of 600 bytes is longer than a file name may be: the archive fails, nothing is written.
        {std::string(600, 'g'), UnpackResult::kCannotWrite},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.name.size(), 600u);
        const std::string archive = home + "/long.zip";
        std::filesystem::remove(archive);
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        writeZip(archive, {{c.name, "long named"}});
        EXPECT_EQ(unzipArchive(archive, storage, 0, nullptr), c.result) << c.name.substr(0, 8);
        const bool unpacked = c.result == UnpackResult::kUnpacked;
        EXPECT_EQ(std::filesystem::is_empty(storage), !unpacked) << c.name.substr(0, 8);
        if (unpacked) {
            EXPECT_EQ(readFile(storage + "/" + c.name), "long named");
        }
    }
}

}  // namespace
