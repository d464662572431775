#include "devserver/GameServer.h"

#include "base/net/xtea.h"

#include <gtest/gtest.h>

#include <mutex>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using devserver::Frame;
using devserver::GameServer;

const char* kKey = "{8C1E4B7A-0D3F-4A92-B6E5-1F7C9A2D4E60}";

// A plain blocking client of the dev server.
class Client {
public:
    // A receive buffer of `window` bytes (0: the system's) keeps what the socket takes unread small.
    explicit Client(uint16_t port, int window = 0) {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        if (window > 0) setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        timeval limit = {5, 0};
        setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    ~Client() { close(m_fd); }

    bool send(const std::string& bytes) {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }

    // Reads `count` bytes, or fewer when the server closes.
    std::string read(size_t count) {
        std::string got;
        char buffer[4096];
        while (got.size() < count) {
            ssize_t n = recv(m_fd, buffer, std::min(sizeof buffer, count - got.size()), 0);
            if (n <= 0) break;
            got.append(buffer, size_t(n));
        }
        return got;
    }

    // Whether bytes are waiting to be read, without waiting for them.
    bool ready() {
        pollfd entry = {m_fd, POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0;
    }

    bool connected = false;

private:
    int m_fd;
};

TEST(GameServerTest, AnswersScriptedRepliesInOrder) {
    GameServer server(kKey);
    server.addReply(90002, {90003, 0, 1, "first"});
    server.addReply(90002, {90011, 0, 1, "second"});
    ASSERT_TRUE(server.start());
    Client client(server.port());
    ASSERT_TRUE(client.connected);
    ASSERT_TRUE(client.send(GameServer::encode({90002, 0, 1, "login body"}, kKey)));
    const std::string first = GameServer::encode({90003, 0, 1, "first"}, kKey);
    const std::string second = GameServer::encode({90011, 0, 1, "second"}, kKey);
    const std::string got = client.read(first.size() + second.size());
    ASSERT_EQ(first.size() + second.size(), got.size());
    EXPECT_EQ(first.substr(0, 16), got.substr(0, 16));  // bodies differ by their random padding
    EXPECT_EQ(second.substr(0, 16), got.substr(first.size(), 16));
    std::string body(64, '\0');
    int n = xteaDecrypt(got.data() + first.size() + 16, second.size() - 16, &body[0], body.size(), kKey);
    EXPECT_EQ("second", body.substr(0, n > 0 ? n : 0));

    ASSERT_TRUE(server.waitForFrames(1));
    Frame received = server.received()[0];
    EXPECT_EQ(90002u, received.command);
    EXPECT_EQ("login body", received.body);
    EXPECT_EQ(GameServer::encode({90002, 0, 1, "login body"}, kKey).size(), received.length);
}

// Frames without a scripted reply go to the responder; a reply delay holds every answer back
// without reordering them.
TEST(GameServerTest, ResponderAnswersLateInOrder) {
    GameServer server(kKey);
    server.setResponder([](const Frame& request) {
        return std::vector<Frame>{{request.command + 1, 0, 1, "a"}, {request.command + 2, 0, 1, "b"}};
    });
    server.setReplyDelay(300);
    ASSERT_TRUE(server.start());
    Client client(server.port());
    ASSERT_TRUE(client.send(GameServer::encode({90009, 0, 1, "flush"}, kKey)));
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_FALSE(client.ready()) << "nothing before the delay has passed";
    const size_t frame = GameServer::encode({0, 0, 1, "a"}, kKey).size();
    const std::string got = client.read(2 * frame);
    ASSERT_EQ(got.size(), 2 * frame);
    EXPECT_EQ(GameServer::encode({90010, 0, 1, "a"}, kKey).substr(0, 16), got.substr(0, 16));
    EXPECT_EQ(GameServer::encode({90011, 0, 1, "b"}, kKey).substr(0, 16), got.substr(frame, 16));
}

// A responder that takes a lock of its own (the demo world's) while the holder of that lock asks the
// server what it received: the server answers without its own lock, so neither waits on the other.
TEST(GameServerTest, AResponderWaitingOnALockLeavesTheServerFreeToAsk) {
    GameServer server(kKey);
    std::mutex world;
    server.setResponder([&](const Frame& request) {
        std::lock_guard<std::mutex> lock(world);
        return std::vector<Frame>{{request.command + 1, 0, 1, "reply"}};
    });
    ASSERT_TRUE(server.start());
    Client client(server.port());
    {
        std::lock_guard<std::mutex> lock(world);
        ASSERT_TRUE(client.send(GameServer::encode({90020, 0, 1, "ask"}, kKey)));
        ASSERT_TRUE(server.waitForFrames(1));
        EXPECT_EQ(server.received().size(), 1u);
        EXPECT_FALSE(client.ready()) << "the reply waits for the responder's lock";
    }
    const std::string expected = GameServer::encode({90021, 0, 1, "reply"}, kKey);
    EXPECT_EQ(client.read(expected.size()).substr(0, 16), expected.substr(0, 16));
}

uint32_t wordAt(const std::string& bytes, size_t at) {
    uint32_t big = 0;
    std::memcpy(&big, bytes.data() + at, 4);
    return ntohl(big);
}

const uint32_t kLogin = 90002;
const uint32_t kBulky = 90100;

// Answers the login with a short welcome and a bulky request with a frame near the largest, whose
// second word repeats the request's.
class GameServerBulkyTest : public ::testing::Test {
protected:
    static constexpr size_t kBulkyBody = 60000;

    void SetUp() override {
        m_server.setResponder([](const Frame& request) {
            const std::string body = request.command == kBulky ? std::string(kBulkyBody, 'b') : "welcome";
            return std::vector<Frame>{{request.command + 1, request.word2, 1, body}};
        });
        ASSERT_TRUE(m_server.start());
    }

    static std::string requests(size_t count) {
        std::string bytes;
        for (size_t i = 0; i < count; ++i) bytes += GameServer::encode({kBulky, uint32_t(i), 1, ""}, kKey);
        return bytes;
    }

    // Whether the welcome comes back.
    static bool logIn(Client& player) {
        const std::string welcome = GameServer::encode({kLogin + 1, 0, 1, "welcome"}, kKey);
        return player.send(GameServer::encode({kLogin, 0, 1, "login"}, kKey)) &&
               player.read(welcome.size()).substr(0, 16) == welcome.substr(0, 16);
    }

    GameServer m_server{kKey};
};

// A client that asks for more than it ever reads: another still logs in, and it is dropped with
// everything the server held for it.
TEST_F(GameServerBulkyTest, AClientThatNeverReadsHoldsUpNoOneAndIsDropped) {
    Client deaf(m_server.port(), 4096);
    ASSERT_TRUE(deaf.send(requests(1000)));
    Client player(m_server.port());
    ASSERT_TRUE(logIn(player)) << "the login is answered";
    ASSERT_TRUE(m_server.waitForConnected(1)) << "the client that does not read is dropped";
    EXPECT_EQ(m_server.bufferedBytes(), 0u) << "and what it was answered is released";
    EXPECT_TRUE(logIn(player)) << "the other is still answered";
}

// Answers that outrun a client's reading wait for it whole and in order, within the bound, while
// another client is answered.
TEST_F(GameServerBulkyTest, AnswersWaitForASlowReaderInOrder) {
    const std::string body(kBulkyBody, 'b');
    const size_t frame = GameServer::encode({kBulky + 1, 0, 1, body}, kKey).size();
    const size_t count = GameServer::kUnsentLimit / frame;
    Client slow(m_server.port(), 4096);
    ASSERT_TRUE(slow.send(requests(count)));
    ASSERT_TRUE(m_server.waitForFrames(count));
    Client player(m_server.port());
    EXPECT_TRUE(logIn(player)) << "answered before the slow client has read";
    const std::string got = slow.read(count * frame);
    ASSERT_EQ(got.size(), count * frame);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(wordAt(got, i * frame), frame) << "answer " << i;
        EXPECT_EQ(wordAt(got, i * frame + 4), kBulky + 1) << "answer " << i;
        EXPECT_EQ(wordAt(got, i * frame + 8), i) << "answer " << i;
    }
    std::string last(frame, '\0');
    const int n = xteaDecrypt(got.data() + got.size() - frame + 16, frame - 16, &last[0], last.size(), kKey);
    EXPECT_EQ(last.substr(0, n > 0 ? n : 0), body);
    EXPECT_EQ(m_server.bufferedBytes(), 0u);
}

// An answer over the protocol's frame limit is not sent (a client would close the connection on
// it); the answers around it are, and so is a frame of the largest size the limit allows.
TEST(GameServerTest, NeverSendsAFrameOverTheLimit) {
    GameServer server(kKey);
    size_t largest = 0;
    while (GameServer::fitsFrame(largest + 1)) ++largest;
    const size_t fullest = GameServer::encode({kBulky, 0, 1, std::string(largest, 'x')}, kKey).size();
    ASSERT_EQ(fullest, GameServer::kMaxFrameBytes);
    ASSERT_GT(GameServer::encode({kBulky, 0, 1, std::string(largest + 1, 'o')}, kKey).size(),
              GameServer::kMaxFrameBytes)
        << "the next byte of body takes the frame over the limit";
    server.setResponder([largest](const Frame& request) {
        return std::vector<Frame>{{request.command + 1, 0, 1, "before"},
                                  {request.command + 2, 0, 1, std::string(largest + 1, 'o')},
                                  {request.command + 3, 0, 1, std::string(largest, 'x')},
                                  {request.command + 4, 0, 1, "after"}};
    });
    ASSERT_TRUE(server.start());
    Client client(server.port());
    ASSERT_TRUE(client.send(GameServer::encode({kBulky, 0, 1, ""}, kKey)));
    const size_t before = GameServer::encode({0, 0, 1, "before"}, kKey).size();
    const size_t after = GameServer::encode({0, 0, 1, "after"}, kKey).size();
    const std::string got = client.read(before + fullest + after);
    ASSERT_EQ(got.size(), before + fullest + after);
    EXPECT_EQ(wordAt(got, 4), kBulky + 1);
    EXPECT_EQ(wordAt(got, before), fullest);
    EXPECT_EQ(wordAt(got, before + 4), kBulky + 3);
    EXPECT_EQ(wordAt(got, before + fullest + 4), kBulky + 4);
    // Pushed from outside a request, an oversized frame is refused too.
    EXPECT_FALSE(server.sendFrame({kBulky + 5, 0, 1, std::string(largest + 1, 'o')}));
    EXPECT_FALSE(server.sendFrameTo(1, {kBulky + 5, 0, 1, std::string(largest + 1, 'o')}));
    EXPECT_TRUE(server.sendFrame({kBulky + 6, 0, 1, "pushed"}));
    const std::string pushed = client.read(GameServer::encode({0, 0, 1, "pushed"}, kKey).size());
    EXPECT_EQ(wordAt(pushed, 4), kBulky + 6);
}

// The record of what came in keeps the latest frames within its bound once the client has gone.
TEST(GameServerTest, TheRecordKeepsTheLatestFramesWithinItsBound) {
    GameServer server(kKey);
    ASSERT_TRUE(server.start());
    const std::string body(60000, 'r');
    const size_t count = GameServer::kRecordLimit / body.size() + 4;
    {
        Client client(server.port());
        std::string frames;
        for (size_t i = 0; i < count; ++i) frames += GameServer::encode({90200, uint32_t(i), 1, body}, kKey);
        ASSERT_TRUE(client.send(frames));
        ASSERT_TRUE(server.waitForFrames(count));
    }
    ASSERT_TRUE(server.waitForConnected(0));
    const std::vector<Frame> record = server.received();
    size_t bytes = 0;
    for (const Frame& frame : record) bytes += sizeof(Frame) + frame.body.size();
    EXPECT_LE(bytes, GameServer::kRecordLimit);
    ASSERT_FALSE(record.empty());
    EXPECT_GT(record.front().word2, 0u) << "the oldest frames are let go";
    EXPECT_EQ(record.back().word2, count - 1) << "the latest is kept";
    EXPECT_EQ(record.back().body, body);
}

TEST(GameServerTest, DropsTheConnectionAtTheSetFrame) {
    GameServer server(kKey);
    server.addReply(90000, {90001, 0, 1, "pong"});
    server.setDropAfter(2);
    ASSERT_TRUE(server.start());
    Client client(server.port());
    ASSERT_TRUE(client.send(GameServer::encode({90000, 0, 1, "one"}, kKey)));
    const size_t pong = GameServer::encode({90001, 0, 1, "pong"}, kKey).size();
    EXPECT_EQ(client.read(pong).size(), pong) << "the first frame is answered";
    ASSERT_TRUE(client.send(GameServer::encode({90000, 0, 1, "two"}, kKey)));
    EXPECT_EQ("", client.read(1)) << "the second closes the connection unanswered";
}

TEST(GameServerTest, ClosesClientsThatBreakTheFrameFormat) {
    GameServer server(kKey);
    ASSERT_TRUE(server.start());
    struct Case {
        std::string bytes;
        const char* what;
    };
    std::string shortWord(16, '\0');
    shortWord[3] = 8;
    const std::string foreign = GameServer::encode({90000, 0, 1, "ping"}, "{11111111-2222-3333-4444-555555555555}");
    const Case cases[] = {{shortWord, "length word below 16"}, {foreign, "body enciphered with another key"}};
    for (const Case& c : cases) {
        Client client(server.port());
        ASSERT_TRUE(client.send(c.bytes)) << c.what;
        EXPECT_EQ("", client.read(1)) << c.what;  // closed without a reply
    }
    EXPECT_TRUE(server.received().empty());
}

TEST(GameServerTest, RefuseAndCloseModes) {
    GameServer refusing(kKey), closing(kKey);
    ASSERT_TRUE(refusing.start(GameServer::Mode::Refuse));
    ASSERT_TRUE(closing.start(GameServer::Mode::CloseOnAccept));
    EXPECT_FALSE(Client(refusing.port()).connected);
    Client client(closing.port());
    ASSERT_TRUE(client.connected);
    EXPECT_EQ("", client.read(1));
    EXPECT_TRUE(closing.waitForClients(1));
    closing.stop();
    closing.stop();  // stopping twice is harmless
}

}  // namespace
