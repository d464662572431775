#ifndef FRAME_BASE_NET_SOCKETMANAGER_H
#define FRAME_BASE_NET_SOCKETMANAGER_H

#include "base/net/thread_ex.h"

#include <sys/select.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>

class IMessageProtocolDelegate;

namespace net {

class ClientSocket;

enum socket_status_e {
    SOCKET_STATUS_CONNECTED = -99000,
    SOCKET_STATUS_CONNECT_FAILED = -99001,
    SOCKET_STATUS_CLOSED = -99002,
};

// Owns every game connection and the socket thread that drives them.
class SocketManager : public thread_ex {
public:
    struct stReconnectSock {
        std::string host;
        uint16_t port = 0;
        uint64_t lastAttempt = 0;  // milliseconds of the manager's clock
        uint32_t interval = 1;     // seconds
        uint32_t attempts = 0;
    };
    // Monotonic milliseconds; tests may replace it.
    using Clock = std::function<uint64_t()>;

    SocketManager();
    ~SocketManager() override;

    // Main thread: ends the socket thread and waits for it; the connections stay as they are.
    void stop();

    // Main thread.
    int setAutoReconnect(bool flag);
    int setSplitter(IMessageProtocolDelegate* splitter);
    int connect(uint32_t id, const std::string& host, uint16_t port);
    int reconnect(uint32_t id, uint32_t interval);
    int close(uint32_t id);
    int send(uint32_t id, const void* frame, uint32_t length);
    int poll(char* buffer, uint32_t capacity, uint32_t* id, int* status);
    bool isConnected(uint32_t id);
    std::string getHost(uint32_t id);
    uint16_t getPort(uint32_t id);
    void setClock(Clock clock);

    // Whether the socket thread has something under way whose outcome the main thread would see: a
    // connection to make or settle, a reconnection due, a socket to close, a frame to write or
    // bytes to read. Asked by a test before it steps a frame; the program never waits for it.
    bool busy();

    // Socket thread.
    void Run() override;
    void run();

private:
    using SocketTable = std::map<uint32_t, ClientSocket*>;
    // A failed attempt and a live socket may share an id, so closing keeps both.
    using ClosingTable = std::multimap<uint32_t, ClientSocket*>;
    using ReconnectTable = std::map<uint32_t, stReconnectSock>;

    bool reconnectPass();
    bool isDue(const stReconnectSock& target, uint64_t clock) const;
    bool connectPass();
    void selectPass(bool workDone);
    void closePass();
    void onSocketConnected(uint32_t id, ClientSocket* socket);
    void onConnectFailed(uint32_t id, ClientSocket* socket);
    void onSocketClosed(uint32_t id, ClientSocket* socket);
    void onSendFailed(uint32_t id, ClientSocket* socket);
    void rebuildDescriptorSets();
    int removeSocket(uint32_t id);
    // Helpers; the caller holds the mutex.
    ClientSocket* newSocket(uint32_t id, const std::string& host, uint16_t port);
    void setBits(int fd);
    void clearBits(int fd);
    void recomputeHighest();
    bool isClosing(const ClientSocket* socket) const;
    void eraseClosing(const ClientSocket* socket);
    void handleReady(ClientSocket* socket, const fd_set& readable, const fd_set& writable, const fd_set& failed);
    uint64_t now();

    int m_highest;
    fd_set m_read, m_write, m_error;
    SocketTable m_active, m_pendingConnect;
    ClosingTable m_closing;
    IMessageProtocolDelegate* m_splitter;
    bool m_autoReconnect, m_reconnectRequested, m_allConnected;
    uint32_t m_maxAttempts;
    ReconnectTable m_reconnect, m_givenUp, m_pendingReconnect;
    std::deque<std::pair<uint32_t, socket_status_e>> m_status;
    uint32_t m_nextToRead;

    std::mutex m_mutex;
    Clock m_clock;
    bool m_stopRequested;
    bool m_exited;
    std::condition_variable m_exitedSignal;
    int m_probe;
};

}  // namespace net

#endif
