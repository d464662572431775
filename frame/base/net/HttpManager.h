#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "CMessageQueue.h"
#include "URLVariables.h"
#include "cocoa/CCObject.h"

namespace engine {
class CCNode;
namespace extension {
class CCHttpRequest;
class CCHttpResponse;
}  // namespace extension
}  // namespace engine

namespace net {

// Runs the game's web GET requests on the engine's HTTP client and turns every request into
// exactly one reply record: the response, or a time-out detected here.
class HttpManager : public engine::CCObject {
public:
    // The largest reply record: room for a server list of many thousand servers.
    static constexpr int kRecordSize = 4 * 1024 * 1024;
    static constexpr int kRingSize = 131072;
    static constexpr int kReplyChannel = 2;
    static constexpr int kTimeoutCode = -1;
    static constexpr int kTooLargeCode = -2;

    // One reply record read back; the texts point into the caller's buffer.
    struct Reply {
        int code = 0;
        const char* tag = nullptr;
        int tagLength = 0;
        const char* body = nullptr;
        int bodyLength = 0;
    };

    struct CheckInfo {
        engine::extension::CCHttpRequest* request;
        std::string tag;
        time_t sentAt;
    };

    HttpManager();
    ~HttpManager() override;

    static void setConnectTimeout(int seconds);
    static void setReadTimeout(int seconds);
    // The clock of the time-out check (whole seconds); the system clock unless replaced.
    static void setClock(time_t (*clock)());

    int init(const std::vector<std::string>* defaultHeaders);
    int sendRequest(const char* tag, const char* baseUrl, URLVariables* parameters,
                    const std::vector<std::string>* headers);
    void onResponse(engine::CCNode* sender, void* response);
    int readReply(char* buffer, int capacity, Reply& reply);
    // The length of the oldest reply record, 0 when none waits.
    int nextReplyLength();
    int repliesWaiting() const { return m_waiting; }
    void checkTimeouts(float delta);
    // Forgets the requests in flight (their replies, when they come, are dropped) and the replies
    // not yet read: a client that stops leaves none of them to the next.
    void dropReplies();

private:
    void handleResponse(engine::extension::CCHttpResponse* response);
    void queueRecord(int code, const std::string& tag, const char* body, size_t bodyLength);
    void flushBacklog();
    bool peekRecord(const char** data, uint32_t* length);
    void dropRecord();

    std::vector<std::string> m_defaultHeaders;
    CMessageQueue m_replyQueue;
    std::vector<char> m_ring;
    bool m_initialised = false;
    int m_waiting = 0;
    bool m_checkScheduled = false;
    std::deque<CheckInfo> m_inFlight;
    // Records the ring had no room for, kept in order until it has; a record longer than the
    // whole ring is read from here once the ring is empty.
    std::deque<std::string> m_backlog;
};

}  // namespace net
