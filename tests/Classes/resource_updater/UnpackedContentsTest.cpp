#include "UnpackedContents.h"

#include "ZipTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

class UnpackedContentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/unpacked-contents-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        storage = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(storage); }
    // An archive at the path, dated `age` seconds ago, whose entries are unpacked below storage.
    void install(const std::string& name, const std::vector<ZipEntry>& entries, int age) {
        writeZip(storage + "/" + name, entries);
        std::filesystem::last_write_time(storage + "/" + name,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
        for (const ZipEntry& entry : entries) std::ofstream(storage + "/" + entry.first) << entry.second;
    }
    std::string damaged(const std::string& name, const std::vector<std::string>& listed = {}) {
        const UnpackedContents contents(storage, {storage + "/old.zip", storage + "/new.zip"}, listed);
        std::string damage;
        return contents.damagedFile(storage + "/" + name, damage);
    }
    std::string storage;
};

// A path that a newer archive unpacked again is held to the newer one's size, never to the
// older's: an update that replaces a file does not make the older archive look damaged.
TEST_F(UnpackedContentsTest, APathIsHeldToTheArchiveThatUnpackedItLast) {
    install("old.zip", {{"shared.txt", "old"}, {"own.txt", "own"}}, 100);
    install("new.zip", {{"shared.txt", "newer text"}}, 10);
    EXPECT_EQ(damaged("old.zip"), "");
    EXPECT_EQ(damaged("new.zip"), "");

    std::filesystem::resize_file(storage + "/shared.txt", 2);
    EXPECT_EQ(damaged("old.zip"), "");
    EXPECT_EQ(damaged("new.zip"), storage + "/shared.txt");
    EXPECT_EQ(damaged("new.zip", {storage + "/shared.txt"}), "") << "a listed file of its own is checked as such";

    std::filesystem::remove(storage + "/own.txt");
    EXPECT_EQ(damaged("old.zip"), storage + "/own.txt");
}

}  // namespace
