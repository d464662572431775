#include "MessageDispatcher.h"

#include "ServerMessageIds.h"
#include "base/net/IGameConnection.h"
#include "base/net/xtea.h"
#include "platform/CCLog.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void putWord(char* at, uint32_t value) {
    at[0] = char(value >> 24);
    at[1] = char(value >> 16);
    at[2] = char(value >> 8);
    at[3] = char(value);
}

uint32_t getWord(const char* at) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(at);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

const char* causeText(UnreadableReply cause) {
    switch (cause) {
        case UnreadableReply::WrongKey:
            return "its body does not decipher under the frame key";
        case UnreadableReply::UnknownCommand:
            return "its command id is no server message";
        case UnreadableReply::UndecodableBody:
            return "its body cannot be decoded";
    }
    return "unknown cause";
}

// Lives until the process ends: the network thread may still split a frame through it while the
// exit handlers run.
MessageDispatcher* g_instance = nullptr;

}  // namespace

MessageDispatcher* MessageDispatcher::getInstance() {
    if (!g_instance) {
        g_instance = new MessageDispatcher();
    }
    return g_instance;
}

MessageDispatcher::MessageDispatcher()
    : m_frameBuffer(nullptr),
      m_bodyBuffer(nullptr),
      m_frameBufferSize(0),
      m_bodyBufferSize(0),
      m_initialised(false),
      m_currentServerId(0),
      m_unreadableCount(0),
      m_connection(nullptr),
      m_directory(nullptr),
      m_connectionObserver(nullptr) {}

MessageDispatcher::~MessageDispatcher() {
    delete[] m_frameBuffer;
    delete[] m_bodyBuffer;
}

int MessageDispatcher::init() {
    if (m_initialised) return 0;
    if (!m_connection) {
        engine::CCLog("MessageDispatcher: no network connection set");
        return 0;
    }
    m_connection->init(this, false);
    m_frameBuffer = new char[kFrameBufferSize];
    m_bodyBuffer = new char[kBodyBufferSize];
    m_frameBufferSize = kFrameBufferSize;
    m_bodyBufferSize = kBodyBufferSize;
    m_initialised = true;
    return 1;
}

void MessageDispatcher::requireInitialised(const char* operation) const {
    if (m_initialised) return;
    std::fprintf(stderr, "Assertion failed: %s (%s): the dispatcher is not initialised\n", operation, __FILE__);
    std::abort();
}

bool MessageDispatcher::connectToDefaultServer() {
    if (!m_directory) return false;
    m_currentServerId = m_directory->getDefaultServerId();
    return connectToServer(m_currentServerId);
}

bool MessageDispatcher::connectToServer(uint32_t serverId) {
    m_repeatedRequests.forget();
    if (!m_initialised) {
        if (!init()) return false;
        m_connection->startSocketThread();
    }
    std::string host;
    uint16_t port = 0;
    if (!m_directory || !m_directory->getServerHostPort(serverId, host, port)) return false;
    if (m_connection->connect(serverId, host.c_str(), port)) return true;
    if (!m_connection->isConnected(serverId)) return false;
    onConnected(serverId);
    return true;
}

int MessageDispatcher::reconnectToDefaultServer() {
    requireInitialised("reconnectToDefaultServer");
    if (m_directory) m_currentServerId = m_directory->getDefaultServerId();
    reconnectToServer(m_currentServerId, 1);
    return 1;
}

int MessageDispatcher::reconnectToServer(uint32_t serverId, uint32_t interval) {
    requireInitialised("reconnectToServer");
    if (m_connection->reconnect(serverId, interval) || m_connection->isConnected(serverId)) return 1;
    return connectToServer(serverId) ? 1 : 0;
}

int MessageDispatcher::sendMessage(uint32_t, uint32_t commandId, uint32_t word2, uint32_t word3,
                                   const google::protobuf::Message* message) {
    if (!m_initialised || !message || !message->IsInitialized()) return 0;
    const size_t size = message->ByteSizeLong();
    if (size > m_bodyBufferSize || !message->SerializeToArray(m_bodyBuffer, int(size))) return 0;
    const std::string body(m_bodyBuffer, size);
    if (m_repeatedRequests.holdsBack(commandId, body)) return 1;
    uint32_t bodyLength = 0;
    if (size > 0) {
        int n = xteaEncrypt(m_bodyBuffer, uint32_t(size), m_frameBuffer + kHeaderSize, m_frameBufferSize - kHeaderSize,
                            m_frameKey.c_str());
        if (n <= 0) return 0;
        bodyLength = uint32_t(n);
    }
    const uint32_t total = kHeaderSize + bodyLength;
    putWord(m_frameBuffer, total);
    putWord(m_frameBuffer + 4, commandId);
    putWord(m_frameBuffer + 8, word2);
    putWord(m_frameBuffer + 12, word3);
    if (!m_connection->send(m_currentServerId, m_frameBuffer, total)) return 0;
    m_repeatedRequests.sent(commandId, body);
    return 1;
}

int MessageDispatcher::splitFrame(uint32_t, const char* bytes, uint32_t count, uint32_t* frameLength) {
    if (count < 5) return 0;
    *frameLength = getWord(bytes);
    if (*frameLength < kHeaderSize || *frameLength > kLargestReceivedFrame) return -1;
    return 1;
}

void MessageDispatcher::onMessage(uint32_t socketId, const char* frame, int length) {
    if (socketId != m_currentServerId || length < int(kHeaderSize)) return;
    const uint32_t total = getWord(frame);
    if (total != uint32_t(length)) return;
    const uint32_t commandId = getWord(frame + 4);
    const uint32_t bodyLength = total - kHeaderSize;
    if (bodyLength == 0) {
        dispatch(commandId, frame + kHeaderSize, 0);
        return;
    }
    const uint32_t capacity = xteaDecryptCapacity(bodyLength);
    if (m_receivedBody.size() < capacity) m_receivedBody.resize(capacity);
    int n = xteaDecrypt(frame + kHeaderSize, bodyLength, m_receivedBody.data(), capacity, m_frameKey.c_str());
    if (n <= 0) {
        reportUnreadable(commandId, UnreadableReply::WrongKey);
        return;
    }
    dispatch(commandId, m_receivedBody.data(), n);
}

void MessageDispatcher::dispatch(uint32_t commandId, const char* body, int length) {
    if (!isServerMessageId(commandId)) {
        reportUnreadable(commandId, UnreadableReply::UnknownCommand);
        return;
    }
    m_repeatedRequests.beginReply(commandId);
    auto found = m_receivers.find(commandId);
    if (found != m_receivers.end()) found->second(body, length);
    tellListeners(commandId, body, length);
    m_repeatedRequests.endReply();
}

void MessageDispatcher::tellListeners(uint32_t commandId, const char* body, int length) {
    auto found = m_replyListeners.find(commandId);
    if (found == m_replyListeners.end()) return;
    // A listener may leave, or bring another, while it hears.
    const std::vector<ReplyListener*> listeners = found->second;
    for (ReplyListener* listener : listeners)
        if (isListening(commandId, listener)) listener->hear(body, length);
}

bool MessageDispatcher::isListening(uint32_t commandId, const ReplyListener* listener) const {
    auto found = m_replyListeners.find(commandId);
    if (found == m_replyListeners.end()) return false;
    return std::find(found->second.begin(), found->second.end(), listener) != found->second.end();
}

bool MessageDispatcher::addReplyListener(uint32_t commandId, ReplyListener* listener) {
    if (!isServerMessageId(commandId) || !listener) {
        engine::CCLogWarning("MessageDispatcher: %u is not a server message", commandId);
        return false;
    }
    if (!isListening(commandId, listener)) m_replyListeners[commandId].push_back(listener);
    return true;
}

void MessageDispatcher::removeReplyListener(ReplyListener* listener) {
    for (auto& entry : m_replyListeners) {
        std::vector<ReplyListener*>& listeners = entry.second;
        listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
    }
}

void MessageDispatcher::reportUnreadable(uint32_t commandId, UnreadableReply cause) {
    ++m_unreadableCount;
    engine::CCLogError("MessageDispatcher: a frame of command %u from server %u cannot be read: %s", commandId,
                       m_currentServerId, causeText(cause));
    if (m_connectionObserver) m_connectionObserver->onUnreadableReply(commandId, cause);
}

bool MessageDispatcher::registerReceiver(uint32_t commandId, MessageReceiver receiver) {
    if (!isServerMessageId(commandId) || !receiver) {
        engine::CCLogWarning("MessageDispatcher: %u is not a server message", commandId);
        return false;
    }
    auto placed = m_receivers.emplace(commandId, receiver);
    if (!placed.second && placed.first->second != receiver) {
        engine::CCLogWarning("MessageDispatcher: %u has a receiver already", commandId);
        return false;
    }
    return true;
}

bool MessageDispatcher::registerReceivers(std::initializer_list<std::pair<uint32_t, MessageReceiver>> receivers) {
    bool all = true;
    for (const auto& entry : receivers) all = registerReceiver(entry.first, entry.second) && all;
    return all;
}

MessageReceiver MessageDispatcher::receiverOf(uint32_t commandId) const {
    auto found = m_receivers.find(commandId);
    return found == m_receivers.end() ? nullptr : found->second;
}

void MessageDispatcher::onConnected(uint32_t socketId) {
    if (socketId == m_currentServerId) m_repeatedRequests.forget();
    if (m_connectionObserver && m_directory && socketId == m_directory->getDefaultServerId())
        m_connectionObserver->onConnected();
}

void MessageDispatcher::onConnectFailed(uint32_t socketId) {
    if (m_connectionObserver) m_connectionObserver->onConnectFailed(socketId);
}

void MessageDispatcher::onClosed(uint32_t socketId) {
    if (socketId == m_currentServerId) m_repeatedRequests.forget();
    if (m_connectionObserver) m_connectionObserver->onDisconnected(socketId);
}
