#ifndef CLASSES_MESSAGE_MESSAGEDISPATCHERRECEIVERS_H
#define CLASSES_MESSAGE_MESSAGEDISPATCHERRECEIVERS_H

#include "MessageDispatcherTable.h"

#include <cstdint>
#include <string>

// What the dispatcher needs of the game-state handler: one receiver per
// server message, called on the main thread with the deciphered body.
class IGameMessageReceiver {
public:
#define MESSAGE_DISPATCHER_RECEIVER(name, id) virtual void recv##name(const char* body, int length) = 0;
    MESSAGE_DISPATCHER_GAME_MESSAGES(MESSAGE_DISPATCHER_RECEIVER)
#undef MESSAGE_DISPATCHER_RECEIVER
    virtual void onGetChallengeRole(const char* body, int length) = 0;
    virtual void onGetLootRole(const char* body, int length) = 0;

protected:
    ~IGameMessageReceiver() {}
};

// What the dispatcher needs of the login handler: its four receivers and the connection events.
class ILoginMessageReceiver {
public:
#define MESSAGE_DISPATCHER_RECEIVER(name, id) virtual void recv##name(const char* body, int length) = 0;
    MESSAGE_DISPATCHER_LOGIN_MESSAGES(MESSAGE_DISPATCHER_RECEIVER)
#undef MESSAGE_DISPATCHER_RECEIVER
    virtual void onConnected() = 0;
    virtual void onConnectFailed(uint32_t serverId) = 0;
    virtual void onDisconnected(uint32_t serverId) = 0;

protected:
    ~ILoginMessageReceiver() {}
};

// What the dispatcher needs of the game configuration: the chosen server and the server list.
class IGameServerDirectory {
public:
    virtual uint32_t getDefaultServerId() = 0;
    // 1 with the server's dotted-decimal host and port, 0 when the id is not listed.
    virtual int getServerHostPort(uint32_t serverId, std::string& host, uint16_t& port) = 0;

protected:
    ~IGameServerDirectory() {}
};

#endif
