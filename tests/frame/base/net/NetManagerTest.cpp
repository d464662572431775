#include "base/net/NetManager.h"

#include <arpa/inet.h>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Foundation/NSPathUtilities.h"
#include "devserver/GameServer.h"
#include "platform/CCFileUtils.h"
#include "devserver/http_server.h"
#include "base/net/Downloader.h"
#include "testsupport/SettledRounds.h"

namespace {

const char* kKey = "{6A1D0C3B-2E4F-4B7A-8C9D-1F2E3D4C5B6A}";

// Records what the pump hands over, with the frame number it came in.
struct Connection : IMessageProtocolDelegate {
    std::vector<std::pair<int, int>> events;  // (status or 0 for a frame, frame number)
    std::vector<std::string> frames;
    int* frameNumber = nullptr;

    void onMessage(uint32_t, const char* frame, int length) override {
        events.push_back({0, *frameNumber});
        frames.emplace_back(frame, length);
    }
    void onConnected(uint32_t) override { events.push_back({net::SOCKET_STATUS_CONNECTED, *frameNumber}); }
    void onConnectFailed(uint32_t) override { events.push_back({net::SOCKET_STATUS_CONNECT_FAILED, *frameNumber}); }
    void onClosed(uint32_t) override { events.push_back({net::SOCKET_STATUS_CLOSED, *frameNumber}); }
    int splitFrame(uint32_t, const char* bytes, uint32_t count, uint32_t* frameLength) override {
        if (count < 4) return 0;
        uint32_t word;
        std::memcpy(&word, bytes, 4);
        *frameLength = ntohl(word);
        return 1;
    }
};

struct HttpListener : IHttpMessageDelegate {
    std::vector<std::string> got;
    std::function<void()> during;
    void onHttpMessage(const char* tag, int code, const char* body, int length) override {
        got.push_back(std::string(tag) + ":" + std::to_string(code) + ":" + std::string(body, length));
        if (during) during();
    }
};

struct DownloadListener : net::DownloadDelegateProtocol {
    std::vector<net::stDownloadUrl> finished;
    std::map<std::string, std::vector<double>> received;
    std::vector<double> totals;
    void onDownloadFinished(const net::stDownloadUrl& item) override { finished.push_back(item); }
    void onDownloadProgress(const std::string& key, double got, double total, double) override {
        received[key].push_back(got);
        totals.push_back(total);
    }
};

class NetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = new NetManager();
        connection.frameNumber = &frame;
    }

    void TearDown() override { manager->release(); }

    // Runs frames as the display link would, each once the socket thread and the servers have
    // settled, until the condition holds.
    void runUntil(const std::function<bool()>& done) {
        testsupport::settledRoundsUntil(done, [&] {
            ++frame;
            engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 30);
        });
    }

    void runFrames(int count) {
        int left = count;
        runUntil([&] { return left-- == 0; });
    }

    NetManager* manager = nullptr;
    Connection connection;
    int frame = 0;
};

TEST_F(NetManagerTest, ConnectionEventsComeBeforeFramesOnePerFrame) {
    devserver::GameServer server(kKey);
    ASSERT_TRUE(server.start());
    EXPECT_EQ(manager->init(&connection, false), 1);
    EXPECT_EQ(manager->startSocketThread(), 1);
    EXPECT_EQ(manager->startSocketThread(), 0);
    ASSERT_EQ(manager->connect(5, "127.0.0.1", server.port()), 1);
    ASSERT_TRUE(server.waitForClients(1));
    const std::string first = devserver::GameServer::encode({90001, 0, 1, "one"}, kKey);
    const std::string second = devserver::GameServer::encode({90003, 0, 1, "two"}, kKey);
    ASSERT_TRUE(server.sendRaw(first + second));
    runUntil([&] { return connection.frames.size() == 2; });
    ASSERT_EQ(connection.events.size(), 3u);
    EXPECT_EQ(connection.events[0].first, net::SOCKET_STATUS_CONNECTED);
    EXPECT_EQ(connection.events[1].first, 0);
    EXPECT_EQ(connection.events[2].first, 0);
    EXPECT_LT(connection.events[0].second, connection.events[1].second);
    EXPECT_LT(connection.events[1].second, connection.events[2].second);
    EXPECT_EQ(connection.frames[0], first);
    EXPECT_EQ(connection.frames[1], second);
    EXPECT_TRUE(manager->isConnected(5));
    EXPECT_EQ(manager->getPort(5), server.port());

    server.stop();
    runUntil([&] { return connection.events.size() == 4; });
    ASSERT_EQ(connection.events.size(), 4u);
    EXPECT_EQ(connection.events[3].first, net::SOCKET_STATUS_CLOSED);
}

TEST_F(NetManagerTest, HttpRepliesReachEveryListenerWithoutASocket) {
    devserver::HttpServer web;
    web.route("/notice", {200, "{\"ret\":0}"});
    ASSERT_TRUE(web.start());
    HttpListener a, b;
    // Whichever listener comes first takes itself out; the other still gets the reply.
    a.during = [&] { manager->removeHttpMessageDelegate(&a); };
    b.during = [&] { manager->removeHttpMessageDelegate(&b); };
    manager->addHttpMessageDelegate(&a);
    manager->addHttpMessageDelegate(&b);
    manager->addHttpMessageDelegate(nullptr);
    ASSERT_EQ(manager->sendHttpRequest("pull_startup_page", web.url("/notice").c_str(), nullptr, nullptr), 1);
    runUntil([&] { return a.got.size() + b.got.size() == 2; });
    EXPECT_EQ(a.got, std::vector<std::string>({"pull_startup_page:0:{\"ret\":0}"}));
    EXPECT_EQ(b.got, a.got);
}

// A web reply longer than a game frame, such as a long server list, reaches the listeners whole.
TEST_F(NetManagerTest, AWebReplyLongerThanTheFrameBufferReachesTheListeners) {
    devserver::HttpServer web;
    const std::string list = "[" + std::string(3 * NetManager::kBufferSize, ' ') + "]";
    web.route("/list", {200, list});
    ASSERT_TRUE(web.start());
    HttpListener listener;
    manager->addHttpMessageDelegate(&listener);
    ASSERT_EQ(manager->sendHttpRequest("pull_server_list", web.url("/list").c_str(), nullptr, nullptr), 1);
    runUntil([&] { return !listener.got.empty(); });
    manager->removeHttpMessageDelegate(&listener);
    ASSERT_EQ(listener.got.size(), 1u);
    EXPECT_EQ(listener.got[0], "pull_server_list:0:" + list);
}

// A writable folder of its own for a test's downloads, gone after it.
class DownloadFolder {
public:
    DownloadFolder() {
        char pattern[] = "/tmp/netmanager-XXXXXX";
        if (!mkdtemp(pattern)) return;
        m_home = pattern;
        NSSetHomeDirectory(m_home);
        m_dir = engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "files";
        std::filesystem::create_directories(m_dir);
    }
    ~DownloadFolder() {
        if (!m_home.empty()) std::filesystem::remove_all(m_home);
    }
    bool made() const { return !m_dir.empty() && std::filesystem::is_directory(m_dir); }
    std::string file(const std::string& name) const { return m_dir + "/" + name; }

private:
    std::string m_home;
    std::string m_dir;
};

TEST_F(NetManagerTest, DownloadsReportResultsThroughThePump) {
    DownloadFolder folder;
    ASSERT_TRUE(folder.made());
    devserver::HttpServer web;
    web.route("/big.bin", {200, std::string(4 << 20, 'z'), "application/octet-stream"});
    web.route("/small.bin", {200, "tiny", "application/octet-stream"});
    ASSERT_TRUE(web.start());
    DownloadListener listener;
    manager->addDownloadDelegate(&listener);

    EXPECT_EQ(manager->downloadFile(nullptr, "u", "p"), 0);
    EXPECT_EQ(manager->downloadFile("", web.url("/small.bin").c_str(), folder.file("x").c_str()), 0);
    const std::string big = folder.file("big.bin"), small = folder.file("small.bin");
    ASSERT_EQ(manager->downloadFile(big.c_str(), web.url("/big.bin").c_str(), big.c_str()), 1);
    ASSERT_EQ(manager->downloadFile(small.c_str(), web.url("/small.bin").c_str(), small.c_str()), 1);
    runUntil([&] { return listener.finished.size() == 2; });
    ASSERT_EQ(listener.finished.size(), 2u);
    EXPECT_EQ(listener.finished[0].key, big);
    EXPECT_EQ(listener.finished[0].result, 0);
    EXPECT_EQ(listener.finished[0].size, 4u << 20);
    EXPECT_EQ(listener.finished[1].key, small);
    EXPECT_EQ(listener.finished[1].result, 0);
    for (const auto& [key, got] : listener.received) {
        for (size_t i = 1; i < got.size(); ++i) EXPECT_GE(got[i], got[i - 1]) << key;
    }
    for (double total : listener.totals) EXPECT_GT(total, 0);

    // A request after the queue ran dry and its downloader went away is served by a new one.
    runFrames(3);
    const std::string again = folder.file("again.bin");
    ASSERT_EQ(manager->downloadFile(again.c_str(), web.url("/small.bin").c_str(), again.c_str()), 1);
    runUntil([&] { return listener.finished.size() == 3; });
    ASSERT_EQ(listener.finished.size(), 3u);
    EXPECT_EQ(listener.finished[2].result, 0);
    manager->removeDownloadDelegate(&listener);
}

// A file on its way reports what came of it so far at each frame: the server sends half of it and
// holds the rest back until it stops.
TEST_F(NetManagerTest, ADownloadUnderWayReportsItsProgressThroughThePump) {
    DownloadFolder folder;
    ASSERT_TRUE(folder.made());
    const std::string body(1 << 20, 'h');
    auto web = std::make_unique<devserver::HttpServer>();
    web->route("/held.bin", {200, body, "application/octet-stream", 0, 0, true});
    ASSERT_TRUE(web->start());
    DownloadListener listener;
    manager->addDownloadDelegate(&listener);
    const std::string held = folder.file("held.bin");
    ASSERT_EQ(manager->downloadFile(held.c_str(), web->url("/held.bin").c_str(), held.c_str()), 1);
    // The half sent is on its way as long as the client's thread takes to read it.
    ASSERT_TRUE(testsupport::awaitCondition([&] {
        ++frame;
        engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 30);
        return !listener.received[held].empty() && listener.received[held].back() >= double(body.size() / 2);
    }));
    EXPECT_TRUE(listener.finished.empty());
    for (size_t i = 1; i < listener.received[held].size(); ++i)
        EXPECT_GE(listener.received[held][i], listener.received[held][i - 1]);
    for (double total : listener.totals) EXPECT_EQ(total, double(body.size()));
    // The server gone, the file fails and the queue runs dry.
    web.reset();
    runUntil([&] { return listener.finished.size() == 1; });
    ASSERT_EQ(listener.finished.size(), 1u);
    EXPECT_NE(listener.finished[0].result, 0);
    manager->removeDownloadDelegate(&listener);
}

}  // namespace
