#pragma once

#include <arpa/inet.h>
#include <cstring>
#include <map>
#include <string>

#include "MessageDispatcher.h"
#include "base/net/IGameConnection.h"

// Counts the requests the dispatcher hands over, by command id.
struct CountingConnection : IGameConnection {
    std::map<uint32_t, int> sent;
    int init(IMessageProtocolDelegate*, bool) override { return 1; }
    int startSocketThread() override { return 1; }
    int connect(uint32_t, const char*, uint16_t) override { return 1; }
    int reconnect(uint32_t, uint32_t) override { return 1; }
    int send(uint32_t, const char* frame, uint32_t length) override {
        uint32_t command = 0;
        if (length >= 8) std::memcpy(&command, frame + 4, 4);
        ++sent[ntohl(command)];
        return 1;
    }
    bool isConnected(uint32_t) override { return true; }
};

struct OneServer : IGameServerDirectory {
    uint32_t getDefaultServerId() override { return 1; }
    int getServerHostPort(uint32_t, std::string& host, uint16_t& port) override {
        host = "127.0.0.1";
        port = 1;
        return 1;
    }
};

// Puts the connection in place for one test and takes it away afterwards.
struct ConnectedDispatcher {
    CountingConnection connection;
    OneServer servers;
    bool connect() {
        MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
        dispatcher->setConnection(&connection);
        dispatcher->setServerDirectory(&servers);
        dispatcher->setFrameKey("{00000000-0000-0000-0000-000000000000}");
        return dispatcher->connectToDefaultServer();
    }
    ~ConnectedDispatcher() { MessageDispatcher::getInstance()->setConnection(nullptr); }
};
