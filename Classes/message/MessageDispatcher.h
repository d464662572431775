#ifndef CLASSES_MESSAGE_MESSAGEDISPATCHER_H
#define CLASSES_MESSAGE_MESSAGEDISPATCHER_H

#include "MessageDispatcherReceivers.h"
#include "base/net/IMessageProtocolDelegate.h"
#include "cocoa/CCObject.h"

#include <cstdint>
#include <string>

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
    void setGameReceiver(IGameMessageReceiver* receiver) { m_gameReceiver = receiver; }
    void setLoginReceiver(ILoginMessageReceiver* receiver) { m_loginReceiver = receiver; }
    // The frame key, a setting equal to the game server's.
    void setFrameKey(const std::string& key) { m_frameKey = key; }

    int init();
    bool connectToDefaultServer();
    bool connectToServer(uint32_t serverId);
    int reconnectToDefaultServer();
    int reconnectToServer(uint32_t serverId, uint32_t interval);
    // 1 when the frame was queued for the current server, 0 otherwise.
    int sendMessage(uint32_t word0, uint32_t commandId, uint32_t word2, uint32_t word3,
                    const google::protobuf::Message* message);
    void onEnterBackground() {}
    void onEnterForeground() {}

    uint32_t currentServerId() const { return m_currentServerId; }

    void onMessage(uint32_t socketId, const char* frame, int length) override;
    void onConnected(uint32_t socketId) override;
    void onConnectFailed(uint32_t socketId) override;
    void onClosed(uint32_t socketId) override;
    int splitFrame(uint32_t socketId, const char* bytes, uint32_t count, uint32_t* frameLength) override;

private:
    void requireInitialised(const char* operation) const;
    void dispatch(uint32_t commandId, const char* body, int length);

    char* m_frameBuffer;
    char* m_bodyBuffer;
    uint32_t m_frameBufferSize;
    uint32_t m_bodyBufferSize;
    bool m_initialised;
    uint32_t m_currentServerId;

    IGameConnection* m_connection;
    IGameServerDirectory* m_directory;
    IGameMessageReceiver* m_gameReceiver;
    ILoginMessageReceiver* m_loginReceiver;
    std::string m_frameKey;
};

#endif
