#ifndef CLASSES_MESSAGE_MESSAGEDISPATCHER_H
#define CLASSES_MESSAGE_MESSAGEDISPATCHER_H

#include "MessageDispatcherReceivers.h"
#include "RepeatedRequestGuard.h"
#include "base/net/IMessageProtocolDelegate.h"
#include "cocoa/CCObject.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace google {
namespace protobuf {
class Message;
}
}  // namespace google

class IGameConnection;

// Frames, enciphers and queues every request; deciphers every frame of the
// current server and hands its body to the receiver of its command id.
class MessageDispatcher : public engine::CCObject, public IMessageProtocolDelegate {
public:
    static const uint32_t kFrameBufferSize = 4096;
    static const uint32_t kBodyBufferSize = 4064;
    static const uint32_t kHeaderSize = 16;
    static const uint32_t kLargestReceivedFrame = 65536;

    static MessageDispatcher* getInstance();

    MessageDispatcher();
    ~MessageDispatcher() override;

    // Neighbours, set by the start-up before the first connection.
    void setConnection(IGameConnection* connection) { m_connection = connection; }
    void setServerDirectory(IGameServerDirectory* directory) { m_directory = directory; }
    void setConnectionObserver(IConnectionObserver* observer) { m_connectionObserver = observer; }
    // The frame key, a setting equal to the game server's.
    void setFrameKey(const std::string& key) { m_frameKey = key; }

    // Puts the receiver of a server message in the table, filled at start-up by each feature.
    // Refused (false, with a log line) for an id that is not a server message of the schema's
    // command ids, or that already has another receiver.
    bool registerReceiver(uint32_t commandId, MessageReceiver receiver);
    // A feature's receivers at once; false when any was refused.
    bool registerReceivers(std::initializer_list<std::pair<uint32_t, MessageReceiver>> receivers);
    MessageReceiver receiverOf(uint32_t commandId) const;
    // A frame of the current server that cannot be read: logged at error level with its cause,
    // counted and told to the connection observer. The dispatcher reports the frames it cannot
    // decipher or whose command id it does not know; a receiver, the bodies it cannot decode.
    void reportUnreadable(uint32_t commandId, UnreadableReply cause);
    // The frames reported unreadable since the process started.
    unsigned unreadableCount() const { return m_unreadableCount; }
    // Empties the table as a run of the app ends; the next run's start-up fills it again.
    void forgetReceivers() { m_receivers.clear(); }
    // A listener hears every frame of the server message after its receiver, until it is removed;
    // refused (false, with a log line) for an id that is not a server message of the schema. A
    // listener removed while a frame is being told is not told it.
    bool addReplyListener(uint32_t commandId, ReplyListener* listener);
    void removeReplyListener(ReplyListener* listener);

    int init();
    bool connectToDefaultServer();
    bool connectToServer(uint32_t serverId);
    int reconnectToDefaultServer();
    int reconnectToServer(uint32_t serverId, uint32_t interval);
    // 1 when the frame was queued for the current server, 0 otherwise. A request a reply's receiver
    // sends while an identical one it sent on an earlier reply of that command is unanswered is held
    // back and counts as queued: the one already out stands for it.
    int sendMessage(uint32_t word0, uint32_t commandId, uint32_t word2, uint32_t word3,
                    const google::protobuf::Message* message);
    void onEnterBackground() {}
    void onEnterForeground() {}

    uint32_t currentServerId() const { return m_currentServerId; }
    // Set once the first connection to a game server was prepared.
    bool isInitialised() const { return m_initialised; }

    void onMessage(uint32_t socketId, const char* frame, int length) override;
    void onConnected(uint32_t socketId) override;
    void onConnectFailed(uint32_t socketId) override;
    void onClosed(uint32_t socketId) override;
    int splitFrame(uint32_t socketId, const char* bytes, uint32_t count, uint32_t* frameLength) override;

private:
    void requireInitialised(const char* operation) const;
    void dispatch(uint32_t commandId, const char* body, int length);
    void tellListeners(uint32_t commandId, const char* body, int length);
    bool isListening(uint32_t commandId, const ReplyListener* listener) const;

    char* m_frameBuffer;
    char* m_bodyBuffer;
    uint32_t m_frameBufferSize;
    uint32_t m_bodyBufferSize;
    bool m_initialised;
    uint32_t m_currentServerId;
    unsigned m_unreadableCount;

    IGameConnection* m_connection;
    IGameServerDirectory* m_directory;
    IConnectionObserver* m_connectionObserver;
    std::unordered_map<uint32_t, MessageReceiver> m_receivers;
    std::unordered_map<uint32_t, std::vector<ReplyListener*>> m_replyListeners;
    std::string m_frameKey;
    RepeatedRequestGuard m_repeatedRequests;
    // The deciphered body of the frame being dispatched; kept from frame to frame, it grows to the
    // longest body received.
    std::vector<char> m_receivedBody;
};

#endif
