#include "devserver/GameServer.h"

#include "Foundation/BackgroundWork.h"
#include "base/net/xtea.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace devserver {

namespace {

const uint32_t kHeader = 16;
const uint32_t kMaxFrame = GameServer::kMaxFrameBytes;

void putWord(std::string& out, uint32_t value) {
    uint32_t big = htonl(value);
    out.append(reinterpret_cast<const char*>(&big), 4);
}

uint32_t getWord(const char* bytes) {
    uint32_t big;
    std::memcpy(&big, bytes, 4);
    return ntohl(big);
}

}  // namespace

GameServer::GameServer(std::string frameKey)
    : m_key(std::move(frameKey)), m_mode(Mode::Answer), m_listener(-1), m_wake{-1, -1}, m_port(0), m_accepted(0) {}

GameServer::~GameServer() { stop(); }

std::string GameServer::encode(const Frame& frame, const std::string& key) {
    std::string body;
    if (!frame.body.empty()) {
        body.resize(xteaEncryptCapacity(frame.body.size()));
        int n = xteaEncrypt(frame.body.data(), frame.body.size(), &body[0], body.size(), key.c_str());
        body.resize(n > 0 ? n : 0);
    }
    std::string out;
    putWord(out, kHeader + body.size());
    putWord(out, frame.command);
    putWord(out, frame.word2);
    putWord(out, frame.word3);
    return out + body;
}

bool GameServer::fitsFrame(size_t bodyBytes) {
    // The cipher pads the body to whole blocks of 8 bytes and adds one block.
    const size_t enciphered = bodyBytes == 0 ? 0 : (bodyBytes + 7) / 8 * 8 + 8;
    return kHeader + enciphered <= kMaxFrame;
}

std::string GameServer::framed(const Frame& frame) const {
    std::string bytes = encode(frame, m_key);
    if (bytes.size() <= kMaxFrame) return bytes;
    std::printf("devserver: not sending command %u: its frame of %zu bytes is over the %u-byte limit\n", frame.command,
                bytes.size(), kMaxFrame);
    return std::string();
}

bool GameServer::start(Mode mode, uint16_t port) {
    if (m_thread.joinable()) return false;
    m_mode = mode;
    m_stopping = false;
    // Not blocking: the server thread accepts under its lock, so an accept must not wait for a
    // connection that went away between the poll and the accept.
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listener < 0) return false;
    int on = 1;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        (mode != Mode::Refuse && listen(m_listener, 16) != 0) || pipe2(m_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return false;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&GameServer::serve, this);
    m_probe = BackgroundWork::addProbe("game server on port " + std::to_string(m_port), [this] { return busy(); });
    return true;
}

void GameServer::stop() {
    if (!m_thread.joinable()) return;
    BackgroundWork::removeProbe(m_probe);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        wake();
    }
    m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Client& client : m_clients) ::close(client.fd);
    m_clients.clear();
    m_outgoing.clear();
    ::close(m_listener);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listener = m_wake[0] = m_wake[1] = -1;
}

void GameServer::addReply(uint32_t command, const Frame& reply) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_script.emplace(command, reply);
}

void GameServer::setResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

void GameServer::setReplyDelay(int milliseconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replyDelayMs = milliseconds > 0 ? milliseconds : 0;
}

void GameServer::setGarbledAnswers(uint32_t requestCommand, Garble garble) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_garbledCommand = requestCommand;
    m_garble = garble;
}

void GameServer::setDropAfter(size_t frames) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dropAfter = frames;
}

bool GameServer::sendFrame(const Frame& frame) {
    const std::string bytes = framed(frame);
    return !bytes.empty() && sendRaw(bytes);
}

bool GameServer::sendFrameTo(size_t connection, const Frame& frame) {
    const std::string bytes = framed(frame);
    if (bytes.empty()) return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    bool sent = false;
    for (Client& client : m_clients)
        if (client.connection == connection) sent = deliver(client, bytes);
    wake();
    return sent;
}

bool GameServer::sendRaw(const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    bool ok = !m_clients.empty();
    for (Client& client : m_clients) ok = deliver(client, bytes) && ok;
    // The server thread watches for the sockets to take what is left.
    wake();
    return ok;
}

void GameServer::closeClients() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Client& client : m_clients) shutdown(client.fd, SHUT_RDWR);
}

bool GameServer::waitForClients(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(kHangGuardSeconds), [&] { return m_accepted >= count; });
}

bool GameServer::waitForConnected(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(kHangGuardSeconds), [&] { return m_clients.size() == count; });
}

bool GameServer::waitForFrames(size_t count) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(kHangGuardSeconds), [&] { return m_receivedCount >= count; });
}

std::vector<Frame> GameServer::received() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<Frame>(m_received.begin(), m_received.end());
}

size_t GameServer::acceptedCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accepted;
}

size_t GameServer::bufferedBytes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t bytes = 0;
    for (const Client& client : m_clients) bytes += client.pending.size() + client.output.size();
    for (const Outgoing& outgoing : m_outgoing) bytes += outgoing.bytes.size();
    return bytes;
}

bool GameServer::busy() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_answering > 0 || !m_outgoing.empty()) return true;
    // A connection not accepted yet may hold frames already.
    pollfd listener = {m_listener, POLLIN, 0};
    if (m_mode != Mode::Refuse && ::poll(&listener, 1, 0) > 0 && (listener.revents & POLLIN)) return true;
    for (const Client& client : m_clients) {
        if (client.state == State::Dropped) continue;
        int unread = 0;
        // An answer written out may not have reached the client's end yet: on a loaded machine the
        // kernel delivers it later, when neither end shows it.
        int undelivered = 0;
        if (!client.output.empty() ||
            (client.state == State::Open && ioctl(client.fd, FIONREAD, &unread) == 0 && unread > 0) ||
            (ioctl(client.fd, SIOCOUTQ, &undelivered) == 0 && undelivered > 0))
            return true;
    }
    return false;
}

void GameServer::serve() {
    for (;;) {
        std::vector<pollfd> fds;
        int timeoutMs = -1;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            timeoutMs = flushDue();
            fds = pollSet();
        }
        if (::poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) return;
        if ((fds[0].revents & POLLIN) && woken()) return;
        if (m_mode != Mode::Refuse && (fds[1].revents & POLLIN)) acceptClient();
        std::vector<Request> requests;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            serveClients(fds, requests);
            m_answering = requests.size();
        }
        // Answered without the lock: a responder takes its world's lock, and whoever holds that
        // lock may be asking this server what it received. Only this thread adds or closes clients,
        // and it closes them after their frames are answered, so each descriptor stays its client's.
        for (const Request& request : requests) answer(request);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answering = 0;
        closeEnded();
    }
}

std::vector<pollfd> GameServer::pollSet() {
    std::vector<pollfd> fds;
    fds.push_back({m_wake[0], POLLIN, 0});
    if (m_mode != Mode::Refuse) fds.push_back({m_listener, POLLIN, 0});
    for (const Client& client : m_clients)
        fds.push_back({client.fd, short(client.output.empty() ? POLLIN : POLLIN | POLLOUT), 0});
    return fds;
}

bool GameServer::woken() {
    char bytes[64];
    while (read(m_wake[0], bytes, sizeof bytes) > 0) {
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopping;
}

void GameServer::wake() {
    const char byte = 0;
    // A full pipe wakes the server already.
    if (write(m_wake[1], &byte, 1) != 1 && errno != EAGAIN) std::perror("devserver: wake");
}

// Accepted under the lock: between taking the connection off the listener's queue and counting it,
// the server would otherwise look idle to a test waiting for the work to settle.
void GameServer::acceptClient() {
    std::lock_guard<std::mutex> lock(m_mutex);
    int fd = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ++m_accepted;
    m_changed.notify_all();
    if (m_mode == Mode::CloseOnAccept) {
        ::close(fd);
        return;
    }
    m_clients.push_back({fd, std::string(), std::string(), 0, State::Open, m_accepted});
    if (!m_greeting.empty()) deliver(m_clients.back(), m_greeting);
    m_greeting.clear();
}

void GameServer::greetNext(const std::string& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_greeting = bytes;
}

void GameServer::serveClients(const std::vector<pollfd>& fds, std::vector<Request>& requests) {
    // The clients polled are the first ones: a client accepted since comes after them.
    const size_t first = m_mode != Mode::Refuse ? 2 : 1;
    for (size_t i = 0; first + i < fds.size(); ++i) {
        Client& client = m_clients[i];
        const short events = fds[first + i].revents;
        if (client.state == State::Dropped) continue;
        if (events & POLLOUT) flush(client);
        if ((events & (POLLIN | POLLHUP | POLLERR)) && client.state == State::Open && !readClient(client, requests))
            client.state = State::Ending;
    }
}

void GameServer::closeEnded() {
    for (size_t i = m_clients.size(); i-- > 0;) {
        if (m_clients[i].state == State::Open) continue;
        const int fd = m_clients[i].fd;
        for (size_t j = m_outgoing.size(); j-- > 0;)
            if (m_outgoing[j].fd == fd) m_outgoing.erase(m_outgoing.begin() + j);
        ::close(fd);
        m_clients.erase(m_clients.begin() + i);
        m_changed.notify_all();
    }
}

bool GameServer::readClient(Client& client, std::vector<Request>& requests) {
    char buffer[16384];
    ssize_t n = ::recv(client.fd, buffer, sizeof buffer, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
    if (n <= 0) return false;
    client.pending.append(buffer, size_t(n));
    return takeFrames(client, requests);
}

bool GameServer::takeFrames(Client& client, std::vector<Request>& requests) {
    while (client.pending.size() >= kHeader) {
        const uint32_t total = getWord(client.pending.data());
        if (total < kHeader || total > kMaxFrame) {
            std::printf("devserver: bad frame length %u, closing the client\n", total);
            return false;
        }
        if (client.pending.size() < total) break;
        Frame frame;
        frame.length = total;
        frame.connection = client.connection;
        frame.command = getWord(client.pending.data() + 4);
        frame.word2 = getWord(client.pending.data() + 8);
        frame.word3 = getWord(client.pending.data() + 12);
        if (total > kHeader) {
            frame.body.resize(xteaDecryptCapacity(total - kHeader));
            int n = xteaDecrypt(client.pending.data() + kHeader, total - kHeader, &frame.body[0], frame.body.size(),
                                m_key.c_str());
            if (n <= 0) {
                std::printf("devserver: frame %u does not decipher, closing the client\n", frame.command);
                return false;
            }
            frame.body.resize(n);
        }
        client.pending.erase(0, total);
        record(frame);
        if (m_dropAfter > 0 && ++client.frames >= m_dropAfter) {
            std::printf("devserver: dropping the connection at frame %u\n", frame.command);
            return false;
        }
        requests.push_back({client.fd, frame});
    }
    return true;
}

void GameServer::record(const Frame& frame) {
    m_received.push_back(frame);
    m_recordBytes += sizeof(Frame) + frame.body.size();
    while (m_recordBytes > kRecordLimit) {
        m_recordBytes -= sizeof(Frame) + m_received.front().body.size();
        m_received.pop_front();
    }
    ++m_receivedCount;
    m_changed.notify_all();
}

void GameServer::answer(const Request& request) {
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Client* client = findClient(request.fd);
        if (m_mode != Mode::Answer || !client || client->state == State::Dropped) return;
        auto range = m_script.equal_range(request.frame.command);
        for (auto reply = range.first; reply != range.second; ++reply)
            queue(request.fd, encodeAnswer(request.frame.command, reply->second));
        if (range.first != range.second || !m_responder) return;
        responder = m_responder;
    }
    const std::vector<Frame> replies = responder(request.frame);
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Frame& reply : replies) queue(request.fd, encodeAnswer(request.frame.command, reply));
}

std::string GameServer::encodeAnswer(uint32_t requestCommand, Frame reply) const {
    if (m_garble == Garble::None || requestCommand != m_garbledCommand) return framed(reply);
    if (m_garble == Garble::UnknownCommand) {
        reply.command = kUnknownCommand;
        return framed(reply);
    }
    return encode(reply, std::string(m_key.rbegin(), m_key.rend()));
}

void GameServer::queue(int fd, const std::string& bytes) {
    if (bytes.empty()) return;
    if (m_replyDelayMs > 0 || !m_outgoing.empty()) {
        m_outgoing.push_back({fd, bytes, Clock::now() + std::chrono::milliseconds(m_replyDelayMs)});
        return;
    }
    if (Client* client = findClient(fd)) deliver(*client, bytes);
}

int GameServer::flushDue() {
    const Clock::time_point now = Clock::now();
    size_t sent = 0;
    for (; sent < m_outgoing.size() && m_outgoing[sent].due <= now; ++sent)
        if (Client* client = findClient(m_outgoing[sent].fd)) deliver(*client, m_outgoing[sent].bytes);
    m_outgoing.erase(m_outgoing.begin(), m_outgoing.begin() + sent);
    if (m_outgoing.empty()) return -1;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(m_outgoing.front().due - now);
    return int(wait.count()) + 1;
}

GameServer::Client* GameServer::findClient(int fd) {
    for (Client& client : m_clients)
        if (client.fd == fd) return &client;
    return nullptr;
}

bool GameServer::deliver(Client& client, const std::string& bytes) {
    if (client.state == State::Dropped) return false;
    client.output += bytes;
    if (!flush(client)) return false;
    if (client.output.size() <= kUnsentLimit) return true;
    std::printf("devserver: a client leaves %zu bytes unread, dropping it\n", client.output.size());
    client.state = State::Dropped;
    std::string().swap(client.output);
    std::string().swap(client.pending);
    return false;
}

bool GameServer::flush(Client& client) {
    while (!client.output.empty()) {
        const ssize_t n = ::send(client.fd, client.output.data(), client.output.size(), MSG_NOSIGNAL);
        if (n > 0) {
            client.output.erase(0, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        // The peer is gone: nothing can reach it, and its reading side ends it.
        client.output.clear();
        return false;
    }
    return true;
}

}  // namespace devserver
