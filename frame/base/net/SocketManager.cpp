#include "base/net/SocketManager.h"

#include "Foundation/BackgroundWork.h"
#include "base/net/ClientSocket.h"
#include "platform/CCLog.h"

#include <cerrno>
#include <chrono>
#include <sys/socket.h>
#include <vector>

namespace net {

namespace {

const uint32_t kMaxAttempts = 3;
const int kIdleSleepMs = 100;
const int kPassSleepMs = 30;
const int kWorkSelectMs = 10;
const int kSelectLimitMs = 100;

uint64_t steadyMilliseconds() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// A test that waits for each frame's network work wakes the thread sooner (BackgroundWork::pause).
void sleepMs(int ms) { BackgroundWork::pause(std::chrono::milliseconds(ms)); }

}  // namespace

SocketManager::SocketManager()
    : m_highest(-1),
      m_splitter(nullptr),
      m_autoReconnect(false),
      m_reconnectRequested(false),
      m_allConnected(false),
      m_maxAttempts(kMaxAttempts),
      m_nextToRead(0),
      m_clock(&steadyMilliseconds),
      m_stopRequested(false),
      m_exited(false) {
    FD_ZERO(&m_read);
    FD_ZERO(&m_write);
    FD_ZERO(&m_error);
    m_probe = BackgroundWork::addProbe("game connections", [this] { return busy(); });
}

SocketManager::~SocketManager() {
    BackgroundWork::removeProbe(m_probe);
    stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_closing) {
        auto active = m_active.find(entry.first);
        if (active == m_active.end() || active->second != entry.second) delete entry.second;
    }
    for (auto& entry : m_active) delete entry.second;
    for (auto& entry : m_pendingConnect) delete entry.second;
}

void SocketManager::stop() {
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stopRequested = true;
        if (started()) m_exitedSignal.wait(lock, [this] { return m_exited; });
    }
    Join();
}

bool SocketManager::isClosing(const ClientSocket* socket) const {
    for (auto& entry : m_closing)
        if (entry.second == socket) return true;
    return false;
}

void SocketManager::eraseClosing(const ClientSocket* socket) {
    for (auto entry = m_closing.begin(); entry != m_closing.end(); ++entry)
        if (entry->second == socket) {
            m_closing.erase(entry);
            return;
        }
}

int SocketManager::setAutoReconnect(bool flag) {
    m_autoReconnect = flag;
    return 1;
}

int SocketManager::setSplitter(IMessageProtocolDelegate* splitter) {
    m_splitter = splitter;
    return 1;
}

void SocketManager::setClock(Clock clock) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_clock = clock ? clock : Clock(&steadyMilliseconds);
}

uint64_t SocketManager::now() { return m_clock(); }

ClientSocket* SocketManager::newSocket(uint32_t id, const std::string& host, uint16_t port) {
    ClientSocket* socket = new ClientSocket();
    socket->init(SOCK_STREAM, host, port);
    socket->setId(id);
    socket->setSplitter(m_splitter);
    auto pending = m_pendingConnect.find(id);
    if (pending != m_pendingConnect.end()) delete pending->second;
    m_pendingConnect[id] = socket;
    return socket;
}

int SocketManager::connect(uint32_t id, const std::string& host, uint16_t port) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_active.count(id) || m_pendingConnect.count(id)) return 0;
    newSocket(id, host, port);
    return 1;
}

int SocketManager::reconnect(uint32_t id, uint32_t interval) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_reconnect.count(id)) return 1;
    stReconnectSock entry;
    auto givenUp = m_givenUp.find(id);
    auto active = m_active.find(id);
    if (givenUp != m_givenUp.end()) {
        entry.host = givenUp->second.host;
        entry.port = givenUp->second.port;
    } else if (active != m_active.end()) {
        entry.host = active->second->host();
        entry.port = active->second->port();
    } else {
        return 0;
    }
    m_reconnectRequested = true;
    entry.lastAttempt = now();
    entry.interval = interval;
    m_pendingReconnect[id] = entry;
    return 1;
}

int SocketManager::close(uint32_t id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reconnect.erase(id);
    removeSocket(id);
    return 1;
}

int SocketManager::send(uint32_t id, const void* frame, uint32_t length) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_active.find(id);
    if (found == m_active.end() || !found->second->isConnected()) return 0;
    return found->second->queueSend(frame, length) ? 1 : 0;
}

int SocketManager::poll(char* buffer, uint32_t capacity, uint32_t* id, int* status) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_status.empty()) {
        *id = m_status.front().first;
        *status = m_status.front().second;
        m_status.pop_front();
        return 0;
    }
    *id = 0;
    *status = -1;
    if (m_active.empty()) return -1;
    auto socket = m_active.find(m_nextToRead);
    if (socket == m_active.end()) socket = m_active.begin();
    auto next = std::next(socket);
    m_nextToRead = (next == m_active.end() ? m_active.begin() : next)->first;
    *id = socket->first;
    return socket->second->readRecord(buffer, capacity, status);
}

bool SocketManager::isConnected(uint32_t id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_active.find(id);
    return found != m_active.end() && found->second->isConnected();
}

std::string SocketManager::getHost(uint32_t id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_active.count(id)) return m_active[id]->host();
    if (m_reconnect.count(id)) return m_reconnect[id].host;
    if (m_givenUp.count(id)) return m_givenUp[id].host;
    return std::string();
}

uint16_t SocketManager::getPort(uint32_t id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_active.count(id)) return m_active[id]->port();
    if (m_reconnect.count(id)) return m_reconnect[id].port;
    if (m_givenUp.count(id)) return m_givenUp[id].port;
    return 0;
}

bool SocketManager::busy() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!started() || m_stopRequested || m_exited) return false;
    if (!m_pendingConnect.empty() || !m_pendingReconnect.empty() || !m_closing.empty()) return true;
    if (m_autoReconnect || m_reconnectRequested) {
        const uint64_t clock = now();
        for (auto& entry : m_reconnect)
            if (isDue(entry.second, clock)) return true;
    }
    for (auto& entry : m_active) {
        ClientSocket* socket = entry.second;
        const int fd = socket->descriptor();
        if (socket->isConnecting()) return true;
        if (fd < 0 || fd >= FD_SETSIZE || !FD_ISSET(fd, &m_read)) continue;
        if (socket->isConnected() && (socket->hasUnsent() || socket->hasUndelivered())) return true;
        // Frames held back wait for the main thread to make room.
        if (!socket->hasBacklog() && socket->hasUnread()) return true;
    }
    return false;
}

void SocketManager::Run() { run(); }

void SocketManager::run() {
    std::unique_lock<std::mutex> lock(m_mutex, std::defer_lock);
    for (;;) {
        lock.lock();
        bool stop = m_stopRequested;
        lock.unlock();
        if (stop) break;
        bool workDone = reconnectPass();
        if (!workDone) workDone = connectPass();
        lock.lock();
        bool idle = m_active.empty();
        lock.unlock();
        if (idle) {
            closePass();  // a connection that failed before it became active goes too
            sleepMs(kIdleSleepMs);
            continue;
        }
        selectPass(workDone);
        closePass();
        sleepMs(kPassSleepMs);
    }
    lock.lock();
    m_exited = true;
    m_exitedSignal.notify_all();
}

bool SocketManager::reconnectPass() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& entry : m_pendingReconnect) m_reconnect[entry.first] = entry.second;
    m_pendingReconnect.clear();
    if (!(m_autoReconnect || m_reconnectRequested) || m_reconnect.empty()) return false;
    const uint64_t clock = now();
    bool started = false;
    for (auto& entry : m_reconnect) {
        stReconnectSock& target = entry.second;
        if (!isDue(target, clock)) continue;
        removeSocket(entry.first);
        ++target.attempts;
        target.lastAttempt = clock;
        newSocket(entry.first, target.host, target.port);
        started = true;
    }
    return started;
}

bool SocketManager::isDue(const stReconnectSock& target, uint64_t clock) const {
    return target.attempts <= m_maxAttempts && clock - target.lastAttempt >= uint64_t(target.interval) * 1000;
}

bool SocketManager::connectPass() {
    std::vector<std::pair<uint32_t, ClientSocket*>> pending;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pendingConnect.empty()) return false;
        pending.assign(m_pendingConnect.begin(), m_pendingConnect.end());
    }
    for (auto& entry : pending) {
        ClientSocket* socket = entry.second;
        bool connected = socket->connect(SOCK_STREAM, socket->host(), socket->port());
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pendingConnect.erase(entry.first);
        if (!connected) {
            onConnectFailed(entry.first, socket);
            continue;
        }
        auto old = m_active.find(entry.first);
        if (old != m_active.end()) removeSocket(entry.first);
        setBits(socket->descriptor());
        socket->setConnecting(true);
        m_active[entry.first] = socket;
    }
    return true;
}

void SocketManager::setBits(int fd) {
    FD_SET(fd, &m_read);
    FD_SET(fd, &m_write);
    FD_SET(fd, &m_error);
    if (fd > m_highest) m_highest = fd;
}

void SocketManager::clearBits(int fd) {
    if (fd < 0 || fd >= FD_SETSIZE) return;
    FD_CLR(fd, &m_read);
    FD_CLR(fd, &m_write);
    FD_CLR(fd, &m_error);
}

void SocketManager::recomputeHighest() {
    m_highest = -1;
    for (auto& entry : m_active) {
        int fd = entry.second->descriptor();
        if (fd >= 0 && FD_ISSET(fd, &m_read) && fd > m_highest) m_highest = fd;
    }
}

void SocketManager::selectPass(bool workDone) {
    fd_set readable, writable, failed;
    int highest;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        readable = m_read;
        writable = m_write;
        failed = m_error;
        highest = m_highest;
    }
    // A bounded wait, so that a set without descriptors cannot hold the thread.
    timeval timeout = {0, (workDone ? kWorkSelectMs : kSelectLimitMs) * 1000};
    int count = select(highest + 1, &readable, &writable, &failed, &timeout);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (count == -1) {
        if (errno == EBADF) rebuildDescriptorSets();
        return;
    }
    // Sockets with frames held back get another chance whether readable or not.
    std::vector<ClientSocket*> sockets;
    for (auto& entry : m_active) sockets.push_back(entry.second);
    for (ClientSocket* socket : sockets) handleReady(socket, readable, writable, failed);
}

void SocketManager::handleReady(ClientSocket* socket, const fd_set& readable, const fd_set& writable,
                                const fd_set& failed) {
    const int fd = socket->descriptor();
    if (fd < 0 || fd >= FD_SETSIZE || isClosing(socket)) return;
    const uint32_t id = socket->id();
    // A pending connect is settled first, so that a server that accepts and
    // closes at once is reported as connected and then closed.
    if (socket->isConnecting() && (FD_ISSET(fd, &writable) || FD_ISSET(fd, &failed))) {
        socket->setConnecting(false);
        if (FD_ISSET(fd, &failed) || socket->pendingError() != 0) {
            clearBits(fd);
            onConnectFailed(id, socket);
            return;
        }
        setBits(fd);
        onSocketConnected(id, socket);
    }
    if (FD_ISSET(fd, &readable) || (socket->isConnected() && socket->hasBacklog())) {
        if (socket->receive() < 0) {
            clearBits(fd);
            onSocketClosed(id, socket);
            return;
        }
    }
    if (FD_ISSET(fd, &writable) && socket->isConnected() && socket->sendOne() < 0) {
        onSendFailed(id, socket);
        if (isClosing(socket)) return;
    }
    if (FD_ISSET(fd, &failed) && socket->isConnected()) {
        socket->pendingError();
        clearBits(fd);
        onSocketClosed(id, socket);
    }
}

void SocketManager::rebuildDescriptorSets() {
    fd_set read, write, error;
    FD_ZERO(&read);
    FD_ZERO(&write);
    FD_ZERO(&error);
    for (auto& entry : m_active) {
        ClientSocket* socket = entry.second;
        int fd = socket->descriptor();
        fd_set probe;
        FD_ZERO(&probe);
        if (fd >= 0 && fd < FD_SETSIZE) FD_SET(fd, &probe);
        timeval zero = {0, 0};
        if (fd < 0 || fd >= FD_SETSIZE || (select(fd + 1, &probe, nullptr, nullptr, &zero) == -1 && errno == EBADF)) {
            socket->setConnected(false);
            continue;
        }
        if (FD_ISSET(fd, &m_read)) FD_SET(fd, &read);
        if (FD_ISSET(fd, &m_write)) FD_SET(fd, &write);
        if (FD_ISSET(fd, &m_error)) FD_SET(fd, &error);
    }
    m_read = read;
    m_write = write;
    m_error = error;
    recomputeHighest();
}

void SocketManager::closePass() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ClosingTable closing;
    closing.swap(m_closing);
    for (auto& entry : closing) {
        auto active = m_active.find(entry.first);
        if (active != m_active.end() && active->second == entry.second) {
            removeSocket(entry.first);
        } else {
            entry.second->closeIfOpen();
            delete entry.second;
        }
    }
}

int SocketManager::removeSocket(uint32_t id) {
    auto found = m_active.find(id);
    if (found == m_active.end()) return 0;
    ClientSocket* socket = found->second;
    clearBits(socket->descriptor());
    socket->closeIfOpen();
    m_active.erase(found);
    eraseClosing(socket);
    delete socket;
    recomputeHighest();
    return 1;
}

void SocketManager::onSocketConnected(uint32_t id, ClientSocket* socket) {
    m_status.emplace_back(id, SOCKET_STATUS_CONNECTED);
    auto active = m_active.find(id);
    if (active != m_active.end()) {
        engine::CCLogInfo("%s the game server at %s:%u", m_reconnect.count(id) ? "connected again to" : "connected to",
                          socket->host().c_str(), unsigned(socket->port()));
        socket->setConnected(true);
        m_reconnect.erase(id);
        m_givenUp.erase(id);
    }
    if (m_reconnect.empty()) {
        m_allConnected = true;
        for (auto& entry : m_active)
            if (!entry.second->isConnected()) m_allConnected = false;
    } else if (m_autoReconnect) {
        m_allConnected = false;
    }
    if (m_allConnected) m_reconnectRequested = false;
}

void SocketManager::onSocketClosed(uint32_t id, ClientSocket* socket) {
    m_status.emplace_back(id, SOCKET_STATUS_CLOSED);
    m_allConnected = false;
    socket->setConnected(false);  // it no longer counts as connected, even before the close pass
    auto active = m_active.find(id);
    if (active == m_active.end() || active->second != socket) return;
    engine::CCLogNotice("the connection to the game server at %s:%u is lost", socket->host().c_str(),
                        unsigned(socket->port()));
    m_closing.emplace(id, socket);
    stReconnectSock entry;
    entry.host = socket->host();
    entry.port = socket->port();
    entry.lastAttempt = now();
    (m_autoReconnect ? m_reconnect : m_givenUp)[id] = entry;
}

void SocketManager::onConnectFailed(uint32_t id, ClientSocket* socket) {
    engine::CCLogNotice("cannot connect to the game server at %s:%u", socket->host().c_str(), unsigned(socket->port()));
    m_status.emplace_back(id, SOCKET_STATUS_CONNECT_FAILED);
    m_allConnected = false;
    m_closing.emplace(id, socket);
    if (m_autoReconnect) {
        auto entry = m_reconnect.find(id);
        if (entry == m_reconnect.end()) {
            stReconnectSock fresh;
            fresh.host = socket->host();
            fresh.port = socket->port();
            fresh.lastAttempt = now();
            m_reconnect[id] = fresh;
            return;
        }
        if (entry->second.attempts == 0 || entry->second.attempts < m_maxAttempts) return;
    }
    stReconnectSock given;
    given.host = socket->host();
    given.port = socket->port();
    given.lastAttempt = now();
    m_givenUp[id] = given;
    m_reconnect.erase(id);
}

void SocketManager::onSendFailed(uint32_t id, ClientSocket* socket) {
    if (errno == EAGAIN || errno == EWOULDBLOCK) return;
    clearBits(socket->descriptor());
    onSocketClosed(id, socket);
}

}  // namespace net
