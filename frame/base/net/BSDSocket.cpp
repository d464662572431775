#include "base/net/BSDSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

BSDSocket::BSDSocket() : m_fd(-1) {}

bool BSDSocket::create(int family, int type, int protocol) {
    m_fd = ::socket(family, type, protocol);
    return m_fd != -1;
}

bool BSDSocket::connect(const std::string& host, uint16_t port) {
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return false;
    return ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != -1;
}

int BSDSocket::sendAll(const void* data, uint32_t length, int flags, uint32_t* sent) {
    const char* bytes = static_cast<const char*>(data);
    uint32_t done = 0;
    while (done < length) {
        ssize_t n = ::send(m_fd, bytes + done, length - done, flags | MSG_NOSIGNAL);
        if (n <= 0) {
            if (sent) *sent = done;
            return -1;
        }
        done += uint32_t(n);
    }
    if (sent) *sent = done;
    return int(length);
}

int BSDSocket::recv(void* buffer, uint32_t size, int flags) { return int(::recv(m_fd, buffer, size, flags)); }

int BSDSocket::close() {
    int result = ::close(m_fd);
    if (result == 0) m_fd = -1;
    return result;
}

int BSDSocket::closeIfOpen() { return m_fd >= 0 ? close() : 0; }

int BSDSocket::lastError() { return errno; }
