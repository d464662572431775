#include "UnzipWorker.h"

#include "Foundation/BackgroundWork.h"
#include "Foundation/NSPathUtilities.h"
#include "ZipTestSupport.h"
#include "platform/CCFileUtils.h"
#include "testsupport/SettledRounds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

class UnzipWorkerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/unzip-test-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        home = pattern;
        NSSetHomeDirectory(home);
        storage = engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "res";
        std::filesystem::create_directories(storage);
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    // The final statuses of `count` jobs, in the order they finished. Each round takes what the
    // worker has brought once it has something or nothing left: a bound in rounds, far beyond the
    // statuses of any job here, instead of a time.
    std::vector<UnzipWorker::Status> finalStatuses(UnzipWorker& worker, size_t count) {
        std::vector<UnzipWorker::Status> finals;
        for (int round = 0; finals.size() < count && round < kMaxRounds; ++round) {
            BackgroundWork::waitUntilSettled();
            UnzipWorker::Status status;
            while (worker.takeStatus(&status))
                if (status.code != UnzipWorker::kRunning) finals.push_back(status);
        }
        return finals;
    }
    static constexpr int kMaxRounds = 100000;

    std::string home, storage;
};

TEST_F(UnzipWorkerTest, ArchivesUnpackInOrderOnTheWorkerIntoTheStorageDirectory) {
    const std::string first = storage + "/first.zip";
    const std::string second = storage + "/second.zip";
    writeZip(first, {{"data/", ""}, {"data/a.png", "png bytes"}});
    writeZip(second, {{"b.txt", std::string(20000, 'b')}});
    UnzipWorker worker(storage);
    worker.queue(first);
    worker.queue(second);
    const auto finals = finalStatuses(worker, 2);
    ASSERT_EQ(finals.size(), 2u);
    EXPECT_EQ(finals[0].path, first);
    EXPECT_EQ(finals[0].code, UnzipWorker::kFinished);
    EXPECT_EQ(finals[0].percent, 100);
    EXPECT_EQ(finals[1].path, second);
    EXPECT_EQ(finals[1].code, UnzipWorker::kFinished);
    EXPECT_EQ(readFile(storage + "/data/a.png"), "png bytes");
    EXPECT_EQ(readFile(storage + "/b.txt"), std::string(20000, 'b'));
    EXPECT_TRUE(std::filesystem::exists(first));
}

// A loop that waits for the other threads before each frame finds a new status of an archive
// queued by then waiting for it each time, up to its final one: the worker's pause between jobs
// does not hold it back.
TEST_F(UnzipWorkerTest, QueuedArchivesAreBackgroundWorkUntilTheirNextStatusWaits) {
    const std::string archive = storage + "/one.zip";
    writeZip(archive, {{"one.txt", std::string(50000, 'o')}});
    UnzipWorker worker(storage);
    worker.queue(archive);
    UnzipWorker::Status status;
    UnzipWorker::Status last;
    for (int frame = 0; frame < 3 && last.code == UnzipWorker::kRunning; ++frame) {
        ASSERT_TRUE(BackgroundWork::waitUntilSettled());
        ASSERT_TRUE(worker.takeStatus(&status)) << "frame " << frame;
        last = status;
        while (worker.takeStatus(&status)) last = status;
    }
    EXPECT_EQ(last.path, archive);
    EXPECT_EQ(last.code, UnzipWorker::kFinished);
    EXPECT_EQ(readFile(storage + "/one.txt"), std::string(50000, 'o'));
}

std::vector<ZipEntry> manyEntries(int count) {
    std::vector<ZipEntry> entries;
    for (int i = 0; i < count; ++i) entries.push_back({"many/" + std::to_string(i), "x"});
    return entries;
}

// Progress coalesces: an archive of many entries leaves at most its latest percent and its end for
// the main thread, however long that thread takes to come by.
TEST_F(UnzipWorkerTest, ProgressOfManyEntriesCoalesces) {
    const std::string archive = storage + "/many.zip";
    writeZip(archive, manyEntries(2000));
    UnzipWorker worker(storage);
    worker.queue(archive);
    worker.requestStop();
    ASSERT_TRUE(testsupport::awaitCondition([&] { return worker.hasEnded(); }));
    std::vector<UnzipWorker::Status> statuses;
    UnzipWorker::Status status;
    while (worker.takeStatus(&status)) statuses.push_back(status);
    ASSERT_FALSE(statuses.empty());
    EXPECT_LE(statuses.size(), 3u) << "its start, its latest percent and its end";
    EXPECT_EQ(statuses.back().code, UnzipWorker::kFinished);
    EXPECT_TRUE(std::filesystem::exists(storage + "/many/1999"));
}

// A loop that waits for the other threads before each frame goes on drawing frames while an
// archive unpacks: each frame waits for the next percent at most, never for the whole archive.
TEST_F(UnzipWorkerTest, AFrameWaitsForTheNextPercentNotForTheWholeArchive) {
    const std::string archive = storage + "/many.zip";
    writeZip(archive, manyEntries(1000));
    UnzipWorker worker(storage);
    worker.queue(archive);
    int frames = 0;
    std::vector<int> percents;
    UnzipWorker::Status status;
    for (bool done = false; !done && frames < 1000; ++frames) {
        ASSERT_TRUE(BackgroundWork::waitUntilSettled());
        while (worker.takeStatus(&status)) {
            percents.push_back(status.percent);
            done = done || status.code != UnzipWorker::kRunning;
        }
    }
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    EXPECT_GT(frames, 2) << "frames went on while the entries were written";
    EXPECT_LE(frames, 102) << "one percent a frame at least";
}

TEST_F(UnzipWorkerTest, EntriesLeadingOutOfTheStorageDirectoryAreRefused) {
    const std::vector<std::string> names = {"../escaped.txt", "data/../../escaped.txt", "/tmp/escaped-absolute.txt"};
    UnzipWorker worker(storage);
    for (const std::string& name : names) {
        const std::string archive = storage + "/bad" + std::to_string(&name - names.data()) + ".zip";
        writeZip(archive, {{"kept.txt", "kept"}, {name, "evil"}});
        worker.queue(archive);
    }
    const auto finals = finalStatuses(worker, names.size());
    ASSERT_EQ(finals.size(), names.size());
    for (const auto& status : finals) {
        EXPECT_EQ(status.code, UnzipWorker::kFailed) << status.path;
        EXPECT_EQ(status.percent, 0);
    }
    EXPECT_EQ(readFile(storage + "/kept.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(storage).parent_path() / "escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/escaped-absolute.txt"));
}

TEST_F(UnzipWorkerTest, FilesWithoutDirectoryEntriesGetTheirDirectoriesMade) {
    const std::string archive = storage + "/files-only.zip";
    writeZip(archive,
             {{"ui/icons/a.png", "a"}, {"ui/icons/b.png", "b"}, {"sound/deep/er/c.ogg", "c"}, {"top.txt", "t"}});
    UnzipWorker worker(storage);
    worker.queue(archive);
    const auto finals = finalStatuses(worker, 1);
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_EQ(finals[0].code, UnzipWorker::kFinished);
    EXPECT_EQ(readFile(storage + "/ui/icons/a.png"), "a");
    EXPECT_EQ(readFile(storage + "/ui/icons/b.png"), "b");
    EXPECT_EQ(readFile(storage + "/sound/deep/er/c.ogg"), "c");
    EXPECT_EQ(readFile(storage + "/top.txt"), "t");
}

TEST_F(UnzipWorkerTest, DamagedOrMissingArchiveFails) {
    const std::string damaged = storage + "/damaged.zip";
    std::ofstream(damaged) << "not a zip archive at all";
    UnzipWorker worker(storage);
    worker.queue(damaged);
    worker.queue(storage + "/missing.zip");
    const auto finals = finalStatuses(worker, 2);
    ASSERT_EQ(finals.size(), 2u);
    EXPECT_EQ(finals[0].code, UnzipWorker::kFailed);
    EXPECT_EQ(finals[1].code, UnzipWorker::kFailed);
}

TEST_F(UnzipWorkerTest, StoppedWorkerEndsOnceItsQueueIsEmpty) {
    UnzipWorker worker(storage);
    worker.requestStop();
    // The worker's thread ends on its own time: nothing is on its way to the main thread.
    EXPECT_TRUE(testsupport::awaitCondition([&] { return worker.hasEnded(); }));
}

}  // namespace
