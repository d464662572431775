#include "base/net/ClientSocket.h"

#include "LengthSplitter.h"
#include "devserver/GameServer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <vector>

namespace {

const char* kKey = "{0F4C2A9E-5B71-4D3A-9E6C-2B8D7F1A3C55}";

class ClientSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start(devserver::GameServer::Mode::Silent));
        socket.init(SOCK_STREAM, "127.0.0.1", server.port());
        socket.setSplitter(&splitter);
        ASSERT_TRUE(socket.connect(SOCK_STREAM, "127.0.0.1", server.port()));
        socket.setConnected(true);
        ASSERT_TRUE(server.waitForClients(1));
    }

    // Receives until `records` records were read out (or a result other than 1).
    int receiveRecords(size_t records) {
        int result = 1;
        while (queued.size() < records && result == 1) {
            result = socket.receive();
            drain();
        }
        return result;
    }

    void drain() {
        std::vector<char> buffer(70000);
        int status = 0;
        for (int n; (n = socket.readRecord(buffer.data(), buffer.size(), &status)) >= 0;)
            queued.emplace_back(buffer.data(), n);
    }

    devserver::GameServer server{kKey};
    LengthSplitter splitter;
    net::ClientSocket socket;
    std::vector<std::string> queued;
};

TEST_F(ClientSocketTest, ThreeFramesInOneWriteComeOutInOrder) {
    const std::string frames[] = {rawFrame(16, 'a'), rawFrame(300, 'b'), rawFrame(20, 'c')};
    ASSERT_TRUE(server.sendRaw(frames[0] + frames[1] + frames[2]));
    ASSERT_EQ(1, receiveRecords(3));
    ASSERT_EQ(3u, queued.size());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(frames[i], queued[i]) << i;
}

TEST_F(ClientSocketTest, FrameSplitAcrossReadsArrivesWhole) {
    const std::string frame = rawFrame(1000, 'x');
    const std::string next = rawFrame(40, 'y');
    // The first piece ends inside the length word, the second inside the body.
    ASSERT_TRUE(server.sendRaw(frame.substr(0, 3)));
    ASSERT_EQ(1, socket.receive());
    drain();
    EXPECT_TRUE(queued.empty());
    ASSERT_TRUE(server.sendRaw(frame.substr(3, 500)));
    ASSERT_EQ(1, socket.receive());
    drain();
    ASSERT_TRUE(server.sendRaw(frame.substr(503) + next.substr(0, 2)));
    ASSERT_EQ(1, receiveRecords(1));
    ASSERT_TRUE(server.sendRaw(next.substr(2)));
    ASSERT_EQ(1, receiveRecords(2));
    ASSERT_EQ(2u, queued.size());
    EXPECT_EQ(frame, queued[0]);
    EXPECT_EQ(next, queued[1]);
}

TEST_F(ClientSocketTest, LargestFrameIsAssembled) {
    const std::string frame = rawFrame(65536, 'L');
    ASSERT_TRUE(server.sendRaw(frame));
    ASSERT_EQ(1, receiveRecords(1));
    ASSERT_EQ(1u, queued.size());
    EXPECT_EQ(frame, queued[0]);
}

TEST_F(ClientSocketTest, OversizeLengthWordClosesTheConnection) {
    std::string frame = rawFrame(64, 'o');
    frame[1] = 1;  // length word 65,600
    ASSERT_TRUE(server.sendRaw(frame));
    EXPECT_EQ(-1, receiveRecords(1));
    EXPECT_TRUE(queued.empty());
}

TEST_F(ClientSocketTest, FullReceiveRingHoldsFramesBackWithoutLoss) {
    std::string wire;
    std::vector<std::string> frames;
    for (char tag = 'A'; tag < 'A' + 5; ++tag) {
        frames.push_back(rawFrame(40000, tag));
        wire += frames.back();
    }
    ASSERT_TRUE(server.sendRaw(wire));
    int result;
    while ((result = socket.receive()) == 1) {
    }
    ASSERT_EQ(0, result);  // ring full, connection kept
    EXPECT_TRUE(socket.hasBacklog());
    while (queued.size() < frames.size()) {
        std::vector<char> buffer(70000);
        int status;
        int n = socket.readRecord(buffer.data(), buffer.size(), &status);  // one record makes room
        if (n >= 0) queued.emplace_back(buffer.data(), n);
        // As the socket thread does: receive when readable or when frames are held back.
        pollfd ready = {socket.descriptor(), POLLIN, 0};
        if (socket.hasBacklog() || ::poll(&ready, 1, 10) == 1) {
            ASSERT_GE(socket.receive(), 0);
        }
    }
    EXPECT_EQ(frames, queued);
}

TEST_F(ClientSocketTest, ReadRecordDropsARecordTooLongForTheBuffer) {
    ASSERT_TRUE(server.sendRaw(rawFrame(100, 'a') + rawFrame(16, 'b')));
    while (true) {
        ASSERT_EQ(1, socket.receive());
        std::vector<char> small(99);
        int status = 0;
        if (socket.readRecord(small.data(), small.size(), &status) == -1 && status == -1) {
            std::vector<char> buffer(100);
            int n = socket.readRecord(buffer.data(), buffer.size(), &status);
            if (n < 0) continue;  // the first read delivered only part of the bytes
            EXPECT_EQ(rawFrame(16, 'b'), std::string(buffer.data(), n));
            break;
        }
    }
}

TEST_F(ClientSocketTest, SendOneWritesOneQueuedFrame) {
    const std::string frame = devserver::GameServer::encode({90000, 0, 1, "ping"}, kKey);
    EXPECT_EQ(0, socket.sendOne());  // nothing queued
    ASSERT_TRUE(socket.queueSend(frame.data(), frame.size()));
    ASSERT_TRUE(socket.queueSend(frame.data(), frame.size()));
    EXPECT_EQ(int(frame.size()), socket.sendOne());
    ASSERT_TRUE(server.waitForFrames(1));
    EXPECT_EQ("ping", server.received()[0].body);
    EXPECT_EQ(90000u, server.received()[0].command);
    socket.setConnected(false);
    EXPECT_EQ(-1, socket.sendOne());
}

TEST(ClientSocketConnectTest, OnlyDottedDecimalHostsConnect) {
    devserver::GameServer server{kKey};
    ASSERT_TRUE(server.start());
    net::ClientSocket byName, byAddress;
    EXPECT_FALSE(byName.connect(SOCK_STREAM, "localhost", server.port()));
    EXPECT_TRUE(byAddress.connect(SOCK_STREAM, "127.0.0.1", server.port()));
}

TEST(BSDSocketTest, SendingToAClosedPeerFailsWithoutSignal) {
    devserver::GameServer server{kKey};
    ASSERT_TRUE(server.start(devserver::GameServer::Mode::CloseOnAccept));
    BSDSocket socket;
    ASSERT_TRUE(socket.create(AF_INET, SOCK_STREAM, 0));
    ASSERT_TRUE(socket.connect("127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForClients(1));
    char byte;
    ASSERT_EQ(0, socket.recv(&byte, 1, 0));  // the server has closed
    const std::string data(1000, 'd');
    int result = 0;
    for (int i = 0; i < 100 && result >= 0; ++i) result = socket.sendAll(data.data(), data.size(), 0);
    EXPECT_EQ(-1, result);
    EXPECT_TRUE(errno == EPIPE || errno == ECONNRESET) << errno;
    EXPECT_EQ(0, socket.close());
}

}  // namespace
