#ifndef FRAME_BASE_NET_BSDSOCKET_H
#define FRAME_BASE_NET_BSDSOCKET_H

#include <cstdint>
#include <string>

// A thin owner of one socket descriptor.
class BSDSocket {
public:
    BSDSocket();

    bool create(int family, int type, int protocol);
    // Blocking connect to a dotted-decimal IPv4 address; no name lookup.
    bool connect(const std::string& host, uint16_t port);
    // Sends until every byte is gone; the length, or -1 as soon as a call fails
    // (*sent then holds the bytes that did go). Never raises SIGPIPE.
    int sendAll(const void* data, uint32_t length, int flags, uint32_t* sent = nullptr);
    int recv(void* buffer, uint32_t size, int flags);
    int close();
    int closeIfOpen();
    static int lastError();

    int descriptor() const { return m_fd; }

protected:
    int m_fd;
};

#endif
