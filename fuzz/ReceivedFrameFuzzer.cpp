// The received-frame path: the input is the byte stream a game server sends. It arrives through
// a socket pair in pieces, is cut into frames by the dispatcher's splitter on the receiving
// socket, queued on its receive ring, read back as the network pump reads it, deciphered by the
// dispatcher and handed to receivers that parse the body as the message of its command id.
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "CommandTable.h"
#include "FuzzKeys.h"
#include "FuzzSupport.h"
#include "MessageDispatcher.h"
#include "base/net/ClientSocket.h"

namespace {

const uint32_t kPumpBufferSize = 65536;

void parseBody(uint32_t commandId, const char* body, int length) {
    const CommandTable::Entry* entry = CommandTable::instance().find(commandId);
    if (!entry) return;
    std::unique_ptr<google::protobuf::Message> message = entry->create();
    if (message && message->ParseFromArray(body, length)) message->IsInitialized();
}

class ParsingReceivers : public IGameMessageReceiver, public ILoginMessageReceiver {
public:
#define PARSE_BODY(name, id) \
    void recv##name(const char* body, int length) override { parseBody(id, body, length); }
    MESSAGE_DISPATCHER_GAME_MESSAGES(PARSE_BODY)
    MESSAGE_DISPATCHER_LOGIN_MESSAGES(PARSE_BODY)
#undef PARSE_BODY
#define PARSE_ROLE(name, id) \
    void on##name(const char* body, int length) override { parseBody(id, body, length); }
    MESSAGE_DISPATCHER_ROLE_SEARCH_MESSAGES(PARSE_ROLE)
#undef PARSE_ROLE
    void onConnected() override {}
    void onConnectFailed(uint32_t) override {}
    void onDisconnected(uint32_t) override {}
};

// The receiving end of a socket pair, connected as the socket thread leaves a game connection.
class PairedSocket : public net::ClientSocket {
public:
    explicit PairedSocket(int fd) {
        m_fd = fd;
        init(SOCK_STREAM, "127.0.0.1", 1);
        setConnected(true);
    }
};

ParsingReceivers receivers;
MessageDispatcher* dispatcher = nullptr;

// Every record on the receive ring goes to the dispatcher, as the pump delivers them.
void pump(PairedSocket& socket, std::vector<char>& buffer) {
    int status = 0;
    for (;;) {
        const int length = socket.readRecord(buffer.data(), uint32_t(buffer.size()), &status);
        if (status != 0) break;
        dispatcher->onMessage(socket.id(), buffer.data(), length);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dispatcher = new MessageDispatcher();
    dispatcher->setGameReceiver(&receivers);
    dispatcher->setLoginReceiver(&receivers);
    dispatcher->setFrameKey(fuzzsupport::kFrameKey);
    CommandTable::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return 0;
    PairedSocket socket(ends[0]);
    socket.setSplitter(dispatcher);
    std::vector<char> buffer(kPumpBufferSize);
    // Pieces of a length taken from the input's size, so that frames straddle reads.
    const size_t piece = 1 + size % 61;
    for (size_t at = 0; at < size; at += piece) {
        const size_t count = std::min(piece, size - at);
        if (::send(ends[1], data + at, count, MSG_NOSIGNAL) != ssize_t(count)) break;
        if (socket.receive() < 0) break;
        pump(socket, buffer);
    }
    ::close(ends[1]);
    while (socket.hasBacklog() && socket.receive() >= 0) pump(socket, buffer);
    pump(socket, buffer);
    return 0;
}
