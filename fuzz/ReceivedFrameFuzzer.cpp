// The received-frame path: the input is the byte stream a game server sends. It arrives through
// a socket pair in pieces, is cut into frames by the dispatcher's splitter on the receiving
// socket, queued on its receive ring, read back as the network pump reads it, deciphered by the
// dispatcher and handed to receivers that parse the body as the message of its command id.
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <utility>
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

// One receiver per server message of the schema: slot I parses its body as g_slotIds[I]'s message.
constexpr size_t kSlots = 512;
std::vector<uint32_t> g_slotIds;

template <size_t I>
void parseSlot(const char* body, int length) {
    parseBody(g_slotIds[I], body, length);
}

template <size_t... I>
constexpr std::array<MessageReceiver, sizeof...(I)> makeSlots(std::index_sequence<I...>) {
    return {&parseSlot<I>...};
}

void registerParsingReceivers(MessageDispatcher& dispatcher) {
    static const auto slots = makeSlots(std::make_index_sequence<kSlots>());
    for (const auto& [id, entry] : CommandTable::instance().entries()) {
        if (entry.idName.compare(0, 7, "ID_S2C_") != 0 || g_slotIds.size() == kSlots) continue;
        g_slotIds.push_back(id);
        dispatcher.registerReceiver(id, slots[g_slotIds.size() - 1]);
    }
}

// The receiving end of a socket pair, connected as the socket thread leaves a game connection.
class PairedSocket : public net::ClientSocket {
public:
    explicit PairedSocket(int fd) {
        m_fd = fd;
        init(SOCK_STREAM, "127.0.0.1", 1);
        setConnected(true);
    }
};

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
    registerParsingReceivers(*dispatcher);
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
