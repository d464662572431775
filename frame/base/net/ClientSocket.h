#ifndef FRAME_BASE_NET_CLIENTSOCKET_H
#define FRAME_BASE_NET_CLIENTSOCKET_H

#include "base/net/BSDSocket.h"
#include "base/net/CMessageQueue.h"

#include <cstdint>
#include <string>

class IMessageProtocolDelegate;

namespace net {

// One TCP connection to one game server. The main thread queues frames on the
// send ring and reads records from the receive ring; the socket thread does the rest.
class ClientSocket : public BSDSocket {
public:
    static const uint32_t kSendRingSize = 32768;
    static const uint32_t kReceiveRingSize = 131072;
    static const uint32_t kStagingSize = 65536;
    static const int kSendChannel = 3;
    static const int kReceiveChannel = 2;

    ClientSocket();
    virtual ~ClientSocket();

    void init(int type, const std::string& host, uint16_t port);
    void setSplitter(IMessageProtocolDelegate* splitter) { m_splitter = splitter; }
    bool connect(int type, const std::string& host, uint16_t port);
    int pendingError();

    bool queueSend(const void* data, uint32_t length);
    int sendOne();
    int receive();
    int readRecord(char* buffer, uint32_t capacity, int* status);

    // Complete frames held back because the receive ring was full.
    bool hasBacklog() const { return m_backlog; }
    // Whether a queued frame is not written out yet.
    bool hasUnsent();
    // Whether bytes written out have not reached the peer yet (the kernel holds them until the
    // peer's end acknowledges them): on a loaded machine a frame written to 127.0.0.1 may be
    // neither here nor readable there for a while.
    bool hasUndelivered() const;
    // Whether the connection has bytes or its end waiting to be read.
    bool hasUnread() const;

    uint32_t id() const { return m_id; }
    void setId(uint32_t id) { m_id = id; }
    const std::string& host() const { return m_host; }
    uint16_t port() const { return m_port; }
    bool isConnected() const { return m_connected; }
    void setConnected(bool connected) { m_connected = connected; }
    bool isConnecting() const { return m_connecting; }
    void setConnecting(bool connecting) { m_connecting = connecting; }

private:
    void freeBuffers();
    int walkStaged(uint32_t held);
    void keepTail(uint32_t from, uint32_t held);

    uint32_t m_id;
    std::string m_host;
    uint16_t m_port;
    int m_type;
    bool m_connected;
    bool m_connecting;
    CMessageQueue m_queue;
    char* m_sendRing;
    char* m_receiveRing;
    char* m_staging;
    uint32_t m_stagingCapacity;
    uint32_t m_stagingFill;
    bool m_backlog;
    uint32_t m_sendOffset;  // bytes of the oldest queued frame already written
    IMessageProtocolDelegate* m_splitter;
};

}  // namespace net

#endif
