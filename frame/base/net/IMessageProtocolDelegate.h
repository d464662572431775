#ifndef FRAME_BASE_NET_IMESSAGEPROTOCOLDELEGATE_H
#define FRAME_BASE_NET_IMESSAGEPROTOCOLDELEGATE_H

#include <cstdint>

// The owner of the game connection. The first four operations are called on
// the main thread by the network pump, the splitter on the socket thread.
class IMessageProtocolDelegate {
public:
    virtual void onMessage(uint32_t socketId, const char* frame, int length) = 0;
    virtual void onConnected(uint32_t socketId) = 0;
    virtual void onConnectFailed(uint32_t socketId) = 0;
    virtual void onClosed(uint32_t socketId) = 0;
    // Cuts the received byte stream: 0 when the length cannot be told yet, 1 with
    // the frame length in *frameLength, negative when the stream cannot be framed.
    virtual int splitFrame(uint32_t socketId, const char* bytes, uint32_t count, uint32_t* frameLength) = 0;

protected:
    ~IMessageProtocolDelegate() {}
};

#endif
