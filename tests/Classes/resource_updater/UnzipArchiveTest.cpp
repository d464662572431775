// Unpacking one archive on the calling thread: entry names of any length the format allows.
#include "UnzipArchive.h"

#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "ZipTestSupport.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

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

// An archive whose declared contents are beyond what its size may hold, or beyond the free space,
// is refused (too large, no space) before anything is written; one whose data does not match its checksum is damaged
// and its entry does not stay.
TEST_F(UnzipArchiveTest, AnArchiveIsBoundByItsSizeTheFreeSpaceAndItsChecksums) {
    const std::string archive = home + "/bound.zip";
    // 4 MiB of zeros pack into a few KiB: far more than such an archive may hold.
    const std::string zeros(4 * 1024 * 1024, '\0');
    const uint64_t plenty = UINT64_MAX - 1;
    const struct {
        const char* name;
        std::vector<ZipEntry> entries;
        uint64_t freeBytes;
        bool corrupt;
        UnpackResult result;
    } cases[] = {
        {"within its bounds", {{"a.txt", "contents"}}, plenty, false, UnpackResult::kUnpacked},
        {"more than its size may hold",
         {{"a.txt", "contents"}, {"zeros", zeros}},
         plenty,
         false,
         UnpackResult::kTooLarge},
        {"more than the free space", {{"a.txt", "contents"}}, 7, false, UnpackResult::kNoSpace},
        {"data against its checksum", {{"a.txt", "contents"}}, plenty, true, UnpackResult::kDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        writeZip(archive, c.entries, c.corrupt ? 0 : Z_DEFLATED);
        if (c.corrupt) {
            std::string bytes = readFile(archive);
            bytes[bytes.find("contents")] = 'C';
            std::ofstream(archive, std::ios::binary) << bytes;
        }
        NSFileManager::setFileSystemFreeSizeOverride(c.freeBytes);
        EXPECT_EQ(unzipArchive(archive, storage, std::filesystem::file_size(archive), nullptr), c.result);
        NSFileManager::setFileSystemFreeSizeOverride(std::nullopt);
        EXPECT_EQ(std::filesystem::is_empty(storage), c.result != UnpackResult::kUnpacked);
    }
}

// The process may write no file past 4 KiB, as a full device takes no more: the entry that does
// not fit fails for want of space and leaves nothing behind.
void unpackUnderAFileSizeLimit(const std::string& archive, const std::string& storage) {
    const rlimit limit = {4096, 4096};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    const UnpackResult result = unzipArchive(archive, storage, 0, nullptr);
    const bool cleared = !std::filesystem::exists(storage + "/big.bin");
    std::_Exit(result == UnpackResult::kNoSpace && cleared ? 0 : 1);
}

TEST_F(UnzipArchiveTest, AWriteThatFindsNoSpaceFailsForWantOfSpace) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string archive = home + "/big.zip";
    writeZip(archive, {{"big.bin", std::string(64 * 1024, 'b')}});
    EXPECT_EXIT(unpackUnderAFileSizeLimit(archive, storage), ::testing::ExitedWithCode(0), "");
}

}  // namespace
