#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

// Answers every request on 127.0.0.1 with the given head and then a body that does not end: it
// stops only when the client goes away or, as a safety net for a client that never does, after
// kCap bytes, when it closes the connection.
class EndlessBodyServer {
public:
    static constexpr uint64_t kCap = 64 * 1024 * 1024;

    EndlessBodyServer(std::string head, bool chunked) : m_head(std::move(head)), m_chunked(chunked) {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_listener, 4) != 0 ||
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread(&EndlessBodyServer::serve, this);
    }
    ~EndlessBodyServer() {
        shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable()) m_thread.join();
        close(m_listener);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/endless"; }
    int connections() const { return m_connections; }
    bool reachedCap() const { return m_reachedCap; }

private:
    void serve() {
        for (int client; (client = accept(m_listener, nullptr, nullptr)) >= 0; close(client)) {
            m_connections += 1;
            char request[4096];
            if (recv(client, request, sizeof request, 0) <= 0) continue;
            if (!sendAll(client, m_head)) continue;
            const std::string block(64 * 1024, 'x');
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", block.size());
            const std::string chunk = m_chunked ? size + block + "\r\n" : block;
            uint64_t sent = 0;
            while (sent < kCap && sendAll(client, chunk)) sent += block.size();
            if (sent >= kCap) m_reachedCap = true;
        }
    }

    static bool sendAll(int client, const std::string& bytes) {
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t n = send(client, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    std::string m_head;
    bool m_chunked;
    int m_listener = -1;
    int m_port = 0;
    std::thread m_thread;
    std::atomic<int> m_connections{0};
    std::atomic<bool> m_reachedCap{false};
};
