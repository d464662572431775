#include "base/net/Downloader.h"

#include <cstdio>
#include <cstring>
#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Foundation/BackgroundWork.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "platform/CCFileUtils.h"
#include "devserver/http_server.h"
#include "testsupport/EndlessBodyServer.h"
#include "testsupport/SettledRounds.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/downloader-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
        NSSetHomeDirectory(home);
        dir = engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "updates";
        ASSERT_TRUE(std::filesystem::create_directories(dir));
        server.route("/a.bin", {200, std::string(3000, 'a'), "application/octet-stream"});
        server.route("/b.bin", {200, "bee", "application/octet-stream"});
        server.route("/c.bin", {200, std::string(70000, 'c'), "application/octet-stream"});
        ASSERT_TRUE(server.start());
        downloader = new net::Downloader();
    }

    void TearDown() override {
        waitUntilIdle();
        delete downloader;
        server.stop();
        std::filesystem::remove_all(home);
        net::Downloader::setStallTimeout(net::Downloader::kDefaultStallSeconds);
    }

    // Collects finished items as the network pump would, until as many came as asked for. The
    // queue's thread may wait on an answer the server holds back on purpose (a stalled body), which
    // counts as no work under way: the wait looks at the outcomes until they are in.
    std::vector<net::stDownloadUrl> collect(size_t count) {
        std::vector<net::stDownloadUrl> items;
        testsupport::awaitCondition([&] {
            net::stDownloadUrl item;
            if (downloader->takeFinished(item)) items.push_back(item);
            return items.size() >= count;
        });
        return items;
    }

    void waitUntilIdle() {
        testsupport::awaitCondition([&] {
            net::stDownloadUrl item;
            downloader->takeFinished(item);
            return downloader->isFinished();
        });
    }

    int add(const std::string& name, const std::string& url, uint64_t expectedSize = 0) {
        const std::string path = dir + "/" + name;
        return downloader->addDownload(path.c_str(), url.c_str(), path.c_str(), expectedSize);
    }

    devserver::HttpServer server;
    net::Downloader* downloader = nullptr;
    std::string home;
    std::string dir;
};

TEST_F(DownloaderTest, QueuedFilesArriveInOrder) {
    ASSERT_EQ(add("a", server.url("/a.bin")), 1);
    ASSERT_EQ(add("b", server.url("/b.bin")), 1);
    ASSERT_EQ(add("c", server.url("/c.bin")), 1);
    const std::vector<net::stDownloadUrl> items = collect(3);
    ASSERT_EQ(items.size(), 3u);
    const char* names[] = {"a", "b", "c"};
    const size_t sizes[] = {3000, 3, 70000};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].key, dir + "/" + names[i]);
        EXPECT_EQ(items[i].result, 0);
        EXPECT_EQ(items[i].size, sizes[i]);
        EXPECT_EQ(readFile(items[i].path).size(), sizes[i]);
    }
    EXPECT_EQ(readFile(dir + "/b"), "bee");
    waitUntilIdle();
    EXPECT_TRUE(downloader->isFinished());
}

// A loop that waits for the other threads before each frame finds the outcomes of the files
// queued by then waiting for it, however long the worker and the server took.
TEST_F(DownloaderTest, QueuedFilesAreBackgroundWorkUntilTheirOutcomeWaits) {
    ASSERT_EQ(add("a", server.url("/a.bin")), 1);
    ASSERT_EQ(add("missing", server.url("/missing.bin")), 1);
    ASSERT_EQ(add("c", server.url("/c.bin")), 1);
    ASSERT_TRUE(BackgroundWork::waitUntilSettled());
    net::stDownloadUrl item;
    std::vector<int> results;
    while (downloader->takeFinished(item)) results.push_back(item.result);
    EXPECT_EQ(results, (std::vector<int>{0, 404, 0}));
    EXPECT_TRUE(BackgroundWork::settled());
}

TEST_F(DownloaderTest, FailuresKeepTheOldFile) {
    server.route("/gone", {404, "no"});
    server.route("/never-sized", {200, "abcdef", "text/plain", 0, 1000});
    server.route("/stall", {200, std::string(100000, 's'), "application/octet-stream", 0, 0, true});
    net::Downloader::setStallTimeout(1);
    struct Case {
        const char* name;
        std::string url;
        int result;
        int hits;
        int cause;
    };
    const Case cases[] = {
        {"gone", server.url("/gone"), 404, 1, net::stDownloadUrl::kRefused},
        {"dead", "http://127.0.0.1:1/x", 7, 0, net::stDownloadUrl::kUnreachable},
        {"never-sized", server.url("/never-sized"), -2, net::Downloader::kMaxAttempts, net::stDownloadUrl::kIncomplete},
        {"stall", server.url("/stall"), 28, 1, net::stDownloadUrl::kUnreachable},
    };
    for (const Case& c : cases) {
        writeFile(dir + "/" + c.name, "old contents");
        ASSERT_EQ(add(c.name, c.url), 1);
    }
    // A retried item goes back to the end of the queue, so match the results by key.
    std::map<std::string, net::stDownloadUrl> byKey;
    for (const net::stDownloadUrl& item : collect(4)) byKey[item.key] = item;
    ASSERT_EQ(byKey.size(), 4u);
    for (const Case& c : cases) {
        const std::string path = dir + "/" + c.name;
        EXPECT_EQ(byKey[path].result, c.result) << c.name;
        EXPECT_EQ(byKey[path].cause, c.cause) << c.name;
        EXPECT_EQ(readFile(path), "old contents") << c.name;
        EXPECT_EQ(access((path + ".download").c_str(), F_OK), -1) << c.name;
        if (c.hits) {
            EXPECT_EQ(server.hits(c.url.substr(c.url.rfind('/'))), c.hits) << c.name;
        }
    }
}

TEST_F(DownloaderTest, ASizeMismatchIsRetriedAndThenReplacesTheFile) {
    server.route("/flaky", {200, "fresh contents", "text/plain", 0, 2});
    writeFile(dir + "/flaky", "old");
    ASSERT_EQ(add("flaky", server.url("/flaky")), 1);
    const std::vector<net::stDownloadUrl> items = collect(1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].result, 0);
    EXPECT_EQ(items[0].attempts, 2);
    EXPECT_EQ(server.hits("/flaky"), 3);
    EXPECT_EQ(readFile(dir + "/flaky"), "fresh contents");
}

TEST_F(DownloaderTest, ABodyThatDoesNotEndIsStoppedByItsDeclaredSize) {
    const struct {
        const char* name;
        const char* head;
        bool chunked;
        uint64_t expectedSize;
    } cases[] = {
        {"unsized, 100 bytes expected", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", true, 100},
        {"unsized, nothing expected", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", true, 0},
        {"chunked past its length", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nTransfer-Encoding: chunked\r\n\r\n",
         true, 0},
        {"a huge length, 100 bytes expected", "HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n", false, 100},
        {"an error page", "HTTP/1.1 404 Not Found\r\nTransfer-Encoding: chunked\r\n\r\n", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EndlessBodyServer endless(c.head, c.chunked);
        const std::string path = dir + "/endless";
        writeFile(path, "old contents");
        ASSERT_EQ(add("endless", endless.url(), c.expectedSize), 1);
        const std::vector<net::stDownloadUrl> items = collect(1);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].result, CURLE_WRITE_ERROR);
        EXPECT_EQ(items[0].cause, net::stDownloadUrl::kTooLarge);
        EXPECT_FALSE(endless.reachedCap());
        EXPECT_EQ(endless.connections(), 1);
        EXPECT_EQ(readFile(path), "old contents");
        EXPECT_EQ(access((path + ".download").c_str(), F_OK), -1);
        waitUntilIdle();
    }
}

// A file that does not fit in the free space fails for want of space: not fetched at all when its
// expected size says so, stopped at its first bytes when its length does; the old file stays.
TEST_F(DownloaderTest, AFileLargerThanTheFreeSpaceFailsForWantOfSpace) {
    const struct {
        const char* name;
        uint64_t expectedSize;
        int result;
        int hits;
    } cases[] = {{"expected", 70000, -1, 0}, {"announced", 0, CURLE_WRITE_ERROR, 1}};
    NSFileManager::setFileSystemFreeSizeOverride(50000);
    for (const auto& c : cases) {
        writeFile(dir + "/" + c.name, "old contents");
        ASSERT_EQ(add(c.name, server.url("/c.bin"), c.expectedSize), 1);
        const std::vector<net::stDownloadUrl> items = collect(1);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].result, c.result) << c.name;
        EXPECT_EQ(items[0].cause, net::stDownloadUrl::kNoSpace) << c.name;
        EXPECT_EQ(server.hits("/c.bin"), c.hits) << c.name;
        EXPECT_EQ(readFile(dir + "/" + c.name), "old contents") << c.name;
        waitUntilIdle();
    }
    NSFileManager::setFileSystemFreeSizeOverride(std::nullopt);
}

TEST_F(DownloaderTest, RefusedRequests) {
    const std::string url = server.url("/b.bin");
    const std::string inMissingDir = dir + "/no/such/dir/file";
    EXPECT_EQ(downloader->addDownload(nullptr, url.c_str(), "x"), 0);
    EXPECT_EQ(downloader->addDownload("k", "", "x"), 0);
    EXPECT_EQ(downloader->addDownload("k", url.c_str(), ""), 0);
    EXPECT_EQ(downloader->addDownload("k", url.c_str(), (dir + "/../../escape").c_str()), 0);
    EXPECT_EQ(downloader->addDownload("k", url.c_str(), "/tmp/outside"), 0);
    EXPECT_EQ(downloader->addDownload("k", url.c_str(), "relative/b.bin"), 0) << "would land in the working directory";
    EXPECT_EQ(downloader->addDownload("k", url.c_str(), inMissingDir.c_str()), 1);
    const std::vector<net::stDownloadUrl> items = collect(1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].result, -1);
    EXPECT_EQ(server.hits("/b.bin"), 0);
}

TEST(DownloaderHeaderTest, StatusAndLengthOfAnyVersionAndCase) {
    struct Case {
        const char* line;
        int status;        // -1: not a status line
        long long length;  // -1: not a length line
    };
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\n", 200, -1},
        {"HTTP/1.0 200 OK\r\n", 200, -1},
        {"HTTP/2 200\r\n", 200, -1},
        {"http/1.1 404 Not Found\r\n", 404, -1},
        {"HTTP/1.1 302 Found\r\n", 302, -1},
        {"Content-Length: 1234\r\n", -1, 1234},
        {"content-length:7\r\n", -1, 7},
        {"CONTENT-LENGTH:   4294967296\r\n", -1, 4294967296LL},
        {"Content-Type: text/plain\r\n", -1, -1},
        {"X-Content-Length: 5\r\n", -1, -1},
        {"Content-Length: \r\n", -1, -1},
        {"HTTP/1.1\r\n", -1, -1},
    };
    for (const Case& c : cases) {
        int status = -1;
        uint64_t length = 0;
        const size_t n = std::strlen(c.line);
        EXPECT_EQ(net::Downloader::parseStatusLine(c.line, n, status), c.status >= 0) << c.line;
        if (c.status >= 0) {
            EXPECT_EQ(status, c.status) << c.line;
        }
        EXPECT_EQ(net::Downloader::parseContentLength(c.line, n, length), c.length >= 0) << c.line;
        if (c.length >= 0) {
            EXPECT_EQ(length, static_cast<uint64_t>(c.length)) << c.line;
        }
    }
}

}  // namespace
