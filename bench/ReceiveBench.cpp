// The receive path of one reply: the dispatcher deciphers the frame and hands its body to the
// receiver, which parses it; against the plain chained decipher loop (PlainXtea.h, not the
// client's cipher) and a protobuf parse of the same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "MessageDispatcher.h"
#include "Paired.h"
#include "PlainXtea.h"
#include "base/net/IGameConnection.h"
#include "base/net/xtea.h"
#include "brel.pb.h"

namespace {

const char* kKey = "{3D9A6C21-7E4B-4F85-A1C0-9B2E5D7F3A18}";
const uint32_t kServerId = 7;

class NoConnection : public IGameConnection {
public:
    int init(IMessageProtocolDelegate*, bool) override { return 1; }
    int startSocketThread() override { return 1; }
    int connect(uint32_t, const char*, uint16_t) override { return 1; }
    int reconnect(uint32_t, uint32_t) override { return 1; }
    int send(uint32_t, const char*, uint32_t) override { return 1; }
    bool isConnected(uint32_t) override { return true; }
};

class OneServer : public IGameServerDirectory {
public:
    uint32_t getDefaultServerId() override { return kServerId; }
    int getServerHostPort(uint32_t, std::string& host, uint16_t& port) override {
        host = "127.0.0.1";
        port = 1;
        return 1;
    }
};

brel::S2C_GetFriendList g_received;

void receiveFriends(const char* body, int length) { g_received.ParseFromArray(body, length); }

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

void BM_ReceivePath(benchmark::State& state) {
    NoConnection connection;
    OneServer directory;
    MessageDispatcher* dispatcher = new MessageDispatcher();
    dispatcher->setConnection(&connection);
    dispatcher->setServerDirectory(&directory);
    dispatcher->setFrameKey(kKey);
    dispatcher->registerReceiver(brel::ID_S2C_GetFriendList, &receiveFriends);
    dispatcher->connectToDefaultServer();

    const std::vector<char> frame = frameOf(brel::ID_S2C_GetFriendList, friendListBody(state.range(0) != 0));
    const uint32_t bodyLength = uint32_t(frame.size() - 16);
    const uint8_t* cipher = reinterpret_cast<const uint8_t*>(frame.data() + 16);
    const bench::XteaKey key = bench::xteaKeyOf(kKey);
    std::vector<uint8_t> plain(bodyLength);
    brel::S2C_GetFriendList parsed;
    bench::runPaired(
        state, [&] { dispatcher->onMessage(kServerId, frame.data(), int(frame.size())); },
        [&] {
            bench::plainDecipher(cipher, plain.data(), bodyLength / 8, key);
            const bench::PaddedBody body = bench::paddedBody(plain.data(), bodyLength);
            parsed.ParseFromArray(body.bytes, int(body.length));
        });
    state.counters["friends"] = double(g_received.friend__size());
    if (parsed.friend__size() != g_received.friend__size()) state.SkipWithError("the two sides read different replies");
    dispatcher->release();
}

}  // namespace

BENCHMARK(BM_ReceivePath)->ArgName("names")->Arg(0)->Arg(1)->UseManualTime();
