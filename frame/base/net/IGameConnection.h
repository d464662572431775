#ifndef FRAME_BASE_NET_IGAMECONNECTION_H
#define FRAME_BASE_NET_IGAMECONNECTION_H

#include <cstdint>

class IMessageProtocolDelegate;

// The game-connection side of the network manager, as the message dispatcher uses it.
class IGameConnection {
public:
    // Sets the message delegate (also the splitter) and the automatic-reconnect flag.
    virtual int init(IMessageProtocolDelegate* delegate, bool autoReconnect) = 0;
    virtual int startSocketThread() = 0;
    virtual int connect(uint32_t socketId, const char* host, uint16_t port) = 0;
    virtual int reconnect(uint32_t socketId, uint32_t interval) = 0;
    // 1 when the frame was queued on a connected socket, 0 otherwise.
    virtual int send(uint32_t socketId, const char* frame, uint32_t length) = 0;
    virtual bool isConnected(uint32_t socketId) = 0;

protected:
    ~IGameConnection() {}
};

#endif
