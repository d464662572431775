#include "base/net/ClientSocket.h"

#include "base/net/IMessageProtocolDelegate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/socket.h>

namespace net {

ClientSocket::ClientSocket()
    : m_id(0),
      m_port(0),
      m_type(SOCK_STREAM),
      m_connected(false),
      m_connecting(false),
      m_sendRing(nullptr),
      m_receiveRing(nullptr),
      m_staging(nullptr),
      m_stagingCapacity(0),
      m_stagingFill(0),
      m_backlog(false),
      m_sendOffset(0),
      m_splitter(nullptr) {}

ClientSocket::~ClientSocket() {
    closeIfOpen();
    freeBuffers();
}

void ClientSocket::freeBuffers() {
    delete[] m_sendRing;
    delete[] m_receiveRing;
    delete[] m_staging;
    m_sendRing = m_receiveRing = m_staging = nullptr;
}

void ClientSocket::init(int type, const std::string& host, uint16_t port) {
    m_type = type;
    m_host = host;
    m_port = port;
    freeBuffers();
    m_sendRing = new char[kSendRingSize];
    m_receiveRing = new char[kReceiveRingSize];
    m_staging = new char[kStagingSize];
    m_queue.attach(kSendChannel, m_sendRing, kSendRingSize);
    m_queue.attach(kReceiveChannel, m_receiveRing, kReceiveRingSize);
    m_stagingCapacity = kStagingSize;
    m_stagingFill = 0;
    m_backlog = false;
    m_sendOffset = 0;
}

bool ClientSocket::connect(int type, const std::string& host, uint16_t port) {
    if (!create(AF_INET, type, 0)) return false;
    m_host = host;
    m_port = port;
    // select cannot watch a descriptor beyond its set size.
    if (m_fd >= FD_SETSIZE || !BSDSocket::connect(host, port)) {
        close();
        return false;
    }
    return true;
}

int ClientSocket::pendingError() {
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
        std::printf("getsockopt(SOL_SOCKET, SO_ERROR) error\n");
        std::fflush(stdout);
        return 0;
    }
    return error;
}

bool ClientSocket::queueSend(const void* data, uint32_t length) { return m_queue.put(kSendChannel, data, length) == 0; }

int ClientSocket::sendOne() {
    if (!m_connected) return -1;
    const char* frame = nullptr;
    uint32_t length = 0;
    if (m_queue.get(kSendChannel, &frame, &length, 0) != 0) return 0;
    uint32_t sent = 0;
    int result = sendAll(frame + m_sendOffset, length - m_sendOffset, MSG_DONTWAIT, &sent);
    if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        // The kernel buffer is full: the rest of this frame goes on the next pass.
        m_sendOffset += sent;
        return -1;
    }
    m_sendOffset = 0;
    int error = errno;
    m_queue.get(kSendChannel, &frame, &length, 1);
    errno = error;
    return result < 0 ? -1 : int(length);
}

bool ClientSocket::hasUnsent() {
    const char* frame = nullptr;
    uint32_t length = 0;
    return m_queue.get(kSendChannel, &frame, &length, 0) == 0;
}

bool ClientSocket::hasUndelivered() const {
    int queued = 0;
    return m_fd >= 0 && ::ioctl(m_fd, SIOCOUTQ, &queued) == 0 && queued > 0;
}

bool ClientSocket::hasUnread() const {
    pollfd probe = {m_fd, POLLIN, 0};
    return m_fd >= 0 && ::poll(&probe, 1, 0) > 0 && (probe.revents & (POLLIN | POLLHUP | POLLERR));
}

int ClientSocket::receive() {
    if (!m_connected) return -2;
    if (!m_staging) return 0;
    // Frames held back go first; reading more waits for the next readable pass.
    if (m_backlog) return walkStaged(m_stagingFill);
    if (m_stagingFill == m_stagingCapacity) return 1;
    int n = recv(m_staging + m_stagingFill, m_stagingCapacity - m_stagingFill, 0);
    if (n < 0 && errno == EINTR) return 1;
    if (n <= 0) return -1;
    return walkStaged(m_stagingFill + uint32_t(n));
}

void ClientSocket::keepTail(uint32_t from, uint32_t held) {
    if (from > 0) std::memmove(m_staging, m_staging + from, held - from);
    m_stagingFill = held - from;
}

int ClientSocket::walkStaged(uint32_t held) {
    uint32_t at = 0;
    while (at < held) {
        const uint32_t remaining = held - at;
        uint32_t frame = remaining;
        if (m_splitter) {
            int split = m_splitter->splitFrame(m_id, m_staging + at, remaining, &frame);
            if (split == 0) break;
            if (split < 0 || frame == 0 || frame > m_stagingCapacity) {
                std::printf("ClientSocket %u: bad frame length %u from %s:%u, closing the connection\n", m_id, frame,
                            m_host.c_str(), unsigned(m_port));
                std::fflush(stdout);
                m_stagingFill = 0;
                m_backlog = false;
                return -1;
            }
            if (frame > remaining) break;
        }
        if (m_queue.put(kReceiveChannel, m_staging + at, frame) != 0) {
            // Receive ring full: keep the bytes until the reader has made room.
            keepTail(at, held);
            m_backlog = true;
            return 0;
        }
        at += frame;
    }
    keepTail(at, held);
    m_backlog = false;
    return 1;
}

int ClientSocket::readRecord(char* buffer, uint32_t capacity, int* status) {
    const char* record = nullptr;
    uint32_t length = 0;
    *status = -1;
    if (m_queue.get(kReceiveChannel, &record, &length, 0) != 0) return -1;
    bool fits = length <= capacity;
    if (fits) std::memcpy(buffer, record, length);
    m_queue.get(kReceiveChannel, &record, &length, 1);
    if (!fits) return -1;
    *status = 0;
    return int(length);
}

}  // namespace net
