#ifndef CLASSES_MESSAGE_MESSAGEDISPATCHERRECEIVERS_H
#define CLASSES_MESSAGE_MESSAGEDISPATCHERRECEIVERS_H

#include <cstdint>
#include <string>

// A receiver of one server message, called on the main thread with the deciphered body
// (length 0 for a frame without body). The body belongs to the dispatcher.
using MessageReceiver = void (*)(const char* body, int length);

// A page's or dialog's ear for one server message, told its deciphered body after the message's
// receiver, if any (ReplySubscription.h hears a reply by its type through one).
class ReplyListener {
public:
    virtual void hear(const char* body, int length) = 0;

protected:
    ~ReplyListener() {}
};

// Why a frame of the game server could not be read.
enum class UnreadableReply {
    WrongKey,         // its body does not decipher under the frame key
    UnknownCommand,   // its command id is no server message
    UndecodableBody,  // its receiver cannot decode the deciphered body
};

// What the dispatcher tells the login side about the game-server connection.
class IConnectionObserver {
public:
    virtual void onConnected() = 0;
    virtual void onConnectFailed(uint32_t serverId) = 0;
    virtual void onDisconnected(uint32_t serverId) = 0;
    // A frame of the current server that could not be read, after its log line; nothing by default.
    virtual void onUnreadableReply(uint32_t, UnreadableReply) {}

protected:
    ~IConnectionObserver() {}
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
