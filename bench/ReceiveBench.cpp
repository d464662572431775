// The receive path of a reply as the client ships it, from a socket on 127.0.0.1: the socket
// thread reads the frames into the connection's receive ring, and each frame the main thread's
// network pump (NetManager::pump) takes one record out of the ring through the socket manager and
// hands it to the dispatcher, which deciphers it for the receiver, which parses it. Against a plain
// socket reader: the same frames from a socket of its own, read with recv on the main thread,
// deciphered by the plain chained loop (PlainXtea.h, not the client's cipher) and parsed. Both
// sides are measured in the CPU time of every thread they run: the client's main thread and its
// socket thread, the plain reader's main thread (its own recv calls). The socket thread's time is
// the process's CPU time less the main thread's over a round, so the sender's own send calls stay
// out of both sides. Besides the replies of about 3 KB (integers, or names as well), a flood of
// 48-byte frames, the smallest replies the server sends.
//
// One message a frame (the pump takes one record each time it runs) and the socket thread's pass
// every 30 ms (a select, then a sleep) are how the connection is built: the socket thread's passes
// cost CPU whether frames come or not. Each round therefore also measures a span as long with
// nothing sent ("idle_us"), and "ratio_work" is the client's CPU less those idle passes: the work
// the messages themselves cost.
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <linux/sockios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "MessageDispatcher.h"
#include "Paired.h"
#include "PlainXtea.h"
#include "base/net/NetManager.h"
#include "base/net/xtea.h"
#include "brel.pb.h"

namespace {

const char* kKey = "{3D9A6C21-7E4B-4F85-A1C0-9B2E5D7F3A18}";
const uint32_t kServerId = 7;
// Frames sent at once, read by each side one at a time (about 50 KB: the ring and the socket
// buffers hold them all).
const int kFramesPerRound = 16;
// The flood: 48-byte frames, as many as the ring and the socket buffers hold at once.
const int kFloodFrames = 1000;
const uint32_t kFloodFrameBytes = 48;
// Two of the socket thread's 30 ms passes move every frame sent to the ring.
const auto kRoundWait = std::chrono::milliseconds(70);

class OneServer : public IGameServerDirectory {
public:
    explicit OneServer(uint16_t port) : m_port(port) {}
    uint32_t getDefaultServerId() override { return kServerId; }
    int getServerHostPort(uint32_t, std::string& host, uint16_t& port) override {
        host = "127.0.0.1";
        port = m_port;
        return 1;
    }

private:
    uint16_t m_port;
};

brel::S2C_GetFriendList g_received;

// About 3 KB of friends; with names or with integers only.
std::string friendListBody(bool names) {
    brel::S2C_GetFriendList list;
    while (list.ByteSizeLong() < 3000) {
        out_base::Friend* f = list.add_friend_();
        const int i = list.friend__size();
        f->set_id(100000 + i);
        f->set_level(i % 90);
        f->set_min_attack(1000u + 37 * i);
        f->set_max_attack(2000u + 41 * i);
        f->set_min_defense(900u + 13 * i);
        f->set_max_defense(1800u + 17 * i);
        f->set_first_hero_info_id(30000 + i);
        if (names) {
            f->set_name("player-" + std::to_string(i));
            f->set_sept_name("clan of the friend " + std::to_string(i % 7));
        }
    }
    return list.SerializeAsString();
}

void putWord(char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = char(value >> (24 - 8 * i));
}

std::vector<char> frameOf(uint32_t commandId, const std::string& body) {
    std::vector<char> frame(16 + xteaEncryptCapacity(uint32_t(body.size())));
    const int n = xteaEncrypt(body.data(), uint32_t(body.size()), frame.data() + 16, uint32_t(frame.size() - 16), kKey);
    frame.resize(16 + size_t(n));
    putWord(frame.data(), uint32_t(frame.size()));
    putWord(frame.data() + 4, commandId);
    return frame;
}

double cpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double threadSeconds() { return cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

// CPU time of the process's threads other than the calling one, so far.
double otherThreadsSeconds() { return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - threadSeconds(); }

// A reply of one friend whose frame is kFloodFrameBytes long (its name made as long as that takes);
// empty when none is.
std::string floodBody() {
    brel::S2C_GetFriendList list;
    out_base::Friend* f = list.add_friend_();
    f->set_id(100001);
    for (size_t length = 0; length < kFloodFrameBytes; ++length) {
        f->set_name(std::string(length, 'x'));
        const std::string body = list.SerializeAsString();
        if (frameOf(brel::ID_S2C_GetFriendList, body).size() == kFloodFrameBytes) return body;
    }
    return std::string();
}

// A listening socket on 127.0.0.1 at a free port.
int listenOnLoopback(uint16_t& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd, 2) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

int connectToLoopback(uint16_t port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

bool sendAll(int fd, const std::vector<char>& bytes) {
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

// Until the peer's kernel has taken every byte sent on the socket.
void awaitDelivered(int fd) {
    int unsent = 1;
    while (ioctl(fd, SIOCOUTQ, &unsent) == 0 && unsent > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

uint32_t wordAt(const uint8_t* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

// The plain reader: what the socket holds read into one buffer (a recv for as many bytes as it
// has room for), and from there each frame's body deciphered and parsed.
struct PlainReader {
    int fd = -1;
    bench::XteaKey key{};
    std::vector<uint8_t> bytes = std::vector<uint8_t>(4 * NetManager::kBufferSize);
    size_t held = 0;
    size_t at = 0;
    std::vector<uint8_t> plain = std::vector<uint8_t>(NetManager::kBufferSize);
    brel::S2C_GetFriendList parsed;

    // Until a whole frame is held, or the socket fails.
    bool holdFrame() {
        for (;;) {
            if (held - at >= 16 && held - at >= wordAt(&bytes[at])) return true;
            if (at > 0) {
                std::memmove(bytes.data(), &bytes[at], held - at);
                held -= at;
                at = 0;
            }
            const ssize_t n = recv(fd, &bytes[held], bytes.size() - held, 0);
            if (n <= 0) return false;
            held += size_t(n);
        }
    }

    bool readOne() {
        if (!holdFrame()) return false;
        const uint32_t bodyLength = wordAt(&bytes[at]) - 16;
        bench::plainDecipher(&bytes[at + 16], plain.data(), bodyLength / 8, key);
        at += 16 + bodyLength;
        const bench::PaddedBody body = bench::paddedBody(plain.data(), bodyLength);
        return parsed.ParseFromArray(body.bytes, int(body.length));
    }
};

// The client's main thread, frames after frames, until the receiver has this many more messages;
// false when they do not come.
bool pumpUntil(NetManager& network, int& received, int wanted) {
    for (int frames = 0; received < wanted; ++frames) {
        if (frames > 100000) return false;
        network.pump(0);
    }
    return true;
}

int g_receivedCount = 0;

void countFriends(const char* body, int length) {
    g_received.ParseFromArray(body, length);
    ++g_receivedCount;
}

// What a round sends, by the benchmark's argument: 0 replies with integers, 1 with names, 2 the flood.
std::vector<char> roundOf(int kind, int& frames) {
    const std::string body = kind == 2 ? floodBody() : friendListBody(kind != 0);
    frames = kind == 2 ? kFloodFrames : kFramesPerRound;
    std::vector<char> round;
    if (body.empty()) return round;
    const std::vector<char> frame = frameOf(brel::ID_S2C_GetFriendList, body);
    for (int i = 0; i < frames; ++i) round.insert(round.end(), frame.begin(), frame.end());
    return round;
}

void BM_ReceivePath(benchmark::State& state) {
    uint16_t port = 0;
    const int listener = listenOnLoopback(port);
    if (listener < 0) return state.SkipWithError("no listening socket");
    OneServer directory(port);
    MessageDispatcher* dispatcher = new MessageDispatcher();
    NetManager network;
    network.init(dispatcher, false);
    network.startSocketThread();
    dispatcher->setConnection(&network);
    dispatcher->setServerDirectory(&directory);
    dispatcher->setFrameKey(kKey);
    dispatcher->registerReceiver(brel::ID_S2C_GetFriendList, &countFriends);
    dispatcher->connectToDefaultServer();
    const int toClient = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    PlainReader reader;
    reader.fd = connectToLoopback(port);
    const int toReader = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    reader.key = bench::xteaKeyOf(kKey);

    int frames = 0;
    const std::vector<char> round = roundOf(int(state.range(0)), frames);
    double clientMain = 0, socketThread = 0, idle = 0, plainSeconds = 0;
    bool ok = toClient >= 0 && toReader >= 0 && reader.fd >= 0 && !round.empty();
    for (auto _ : state) {
        if (!ok) break;
        // The socket thread's passes over as long a span with nothing to read.
        double others = otherThreadsSeconds();
        std::this_thread::sleep_for(kRoundWait);
        idle += otherThreadsSeconds() - others;

        others = otherThreadsSeconds();
        ok = sendAll(toClient, round) && sendAll(toReader, round);
        awaitDelivered(toClient);
        awaitDelivered(toReader);
        std::this_thread::sleep_for(kRoundWait);
        double start = threadSeconds();
        for (int i = 0; ok && i < frames; ++i) ok = reader.readOne();
        plainSeconds += threadSeconds() - start;
        start = threadSeconds();
        ok = ok && pumpUntil(network, g_receivedCount, g_receivedCount + frames);
        const double main = threadSeconds() - start;
        const double socket = otherThreadsSeconds() - others;
        clientMain += main;
        socketThread += socket;
        state.SetIterationTime(main + socket);
    }
    if (!ok) state.SkipWithError("the frames did not arrive");
    const double rounds = double(state.iterations());
    bench::reportRatio(state, clientMain + socketThread, plainSeconds);
    state.counters["ratio_main_thread"] = plainSeconds > 0 ? clientMain / plainSeconds : 0;
    state.counters["ratio_work"] = plainSeconds > 0 ? (clientMain + socketThread - idle) / plainSeconds : 0;
    state.counters["main_us"] = clientMain * 1e6 / rounds;
    state.counters["socket_thread_us"] = socketThread * 1e6 / rounds;
    state.counters["idle_us"] = idle * 1e6 / rounds;
    state.counters["messages_per_round"] = frames;
    state.counters["friends"] = double(g_received.friend__size());
    if (reader.parsed.friend__size() != g_received.friend__size())
        state.SkipWithError("the two sides read different replies");
    network.close(kServerId);
    for (int fd : {toClient, toReader, reader.fd, listener})
        if (fd >= 0) close(fd);
    dispatcher->release();
}

}  // namespace

BENCHMARK(BM_ReceivePath)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(40);
