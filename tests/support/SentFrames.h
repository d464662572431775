#pragma once

#include <arpa/inet.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "MessageDispatcher.h"
#include "SenderWrapper.h"
#include "base/net/IGameConnection.h"
#include "base/net/xtea.h"
#include "testsupport/CountingConnection.h"

// Keeps every frame the dispatcher hands over; sendResult is what the connection answers.
struct RecordingConnection : IGameConnection {
    std::vector<std::string> frames;
    int sendResult = 1;
    int init(IMessageProtocolDelegate*, bool) override { return 1; }
    int startSocketThread() override { return 1; }
    int connect(uint32_t, const char*, uint16_t) override { return 1; }
    int reconnect(uint32_t, uint32_t) override { return 1; }
    int send(uint32_t, const char* frame, uint32_t length) override {
        frames.emplace_back(frame, length);
        return sendResult;
    }
    bool isConnected(uint32_t) override { return true; }
};

// One of the four header words of a frame, in host order.
inline uint32_t frameWord(const std::string& frame, int index) {
    uint32_t value;
    std::memcpy(&value, frame.data() + 4 * index, 4);
    return ntohl(value);
}

// A request's frames read back as they leave for the server: each send hands over one frame whose
// header holds the frame's length, the command id, the role id and 1, and whose body deciphers to the
// request's message.
class SentFrameTest : public ::testing::Test {
protected:
    static constexpr const char* kKey = "{51C7E2A0-9D3B-4E6F-8A15-C2B94D0E7F36}";

    void SetUp() override {
        MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
        dispatcher->setConnection(&connection);
        dispatcher->setServerDirectory(&servers);
        dispatcher->setFrameKey(kKey);
        ASSERT_TRUE(dispatcher->connectToDefaultServer());
        connection.frames.clear();
    }

    void TearDown() override { MessageDispatcher::getInstance()->setConnection(nullptr); }

    // The frame's body, deciphered and parsed as the given message.
    template <class Message>
    static bool decode(const std::string& frame, Message& message) {
        if (frame.size() == 16) return message.ParseFromString("");
        if (frame.size() < 16) return false;
        std::vector<char> plain(frame.size());
        const int n = xteaDecrypt(frame.data() + 16, static_cast<uint32_t>(frame.size() - 16), plain.data(),
                                  static_cast<uint32_t>(plain.size()), kKey);
        return n >= 0 && message.ParseFromArray(plain.data(), n);
    }

    // Sends one request and returns its frame, checking the header words.
    std::string sendOne(const std::function<int()>& send, uint32_t commandId) {
        connection.frames.clear();
        EXPECT_EQ(send(), 1);
        EXPECT_EQ(connection.frames.size(), 1u);
        if (connection.frames.size() != 1) return std::string();
        const std::string frame = connection.frames[0];
        EXPECT_EQ(frameWord(frame, 0), frame.size());
        EXPECT_EQ(frameWord(frame, 1), commandId);
        EXPECT_EQ(frameWord(frame, 2), SenderWrapper::getInstance()->header[2]);
        EXPECT_EQ(frameWord(frame, 3), 1u);
        return frame;
    }

    // The message one request carries, printed on one line.
    template <class Message>
    std::string sent(const std::function<int()>& send, uint32_t commandId) {
        Message message;
        EXPECT_TRUE(decode(sendOne(send, commandId), message));
        return message.ShortDebugString();
    }

    // A request that is refused hands over the given number of frames and reports 0.
    void expectRefused(const std::function<int()>& send, size_t framesHandedOver, const char* name) {
        connection.frames.clear();
        EXPECT_EQ(send(), 0) << name;
        EXPECT_EQ(connection.frames.size(), framesHandedOver) << name;
    }

    RecordingConnection connection;
    OneServer servers;
};
