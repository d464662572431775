#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

class CCHttpRequest;
class CCHttpResponse;

// Performs requests one at a time on a worker thread through libcurl and hands each
// response to its request's callback on the main thread, one response per frame.
class CCHttpClient : public CCObject {
public:
    static CCHttpClient* getInstance();

    // Queues a request; a null request only starts the worker.
    void send(CCHttpRequest* request);

    void setTimeoutForConnect(int seconds) { m_timeoutForConnect = seconds; }
    int getTimeoutForConnect() const { return m_timeoutForConnect; }
    void setTimeoutForRead(int seconds) { m_timeoutForRead = seconds; }
    int getTimeoutForRead() const { return m_timeoutForRead; }

    void dispatchResponseCallbacks(float delta);

    static size_t writeResponseData(void* data, size_t size, size_t count, void* target);
    static size_t writeResponseHeader(void* data, size_t size, size_t count, void* target);

private:
    CCHttpClient();
    ~CCHttpClient() override;

    void startWorker();
    void stopWorker();
    void workerLoop();
    void perform(CCHttpResponse* response);

    std::atomic<int> m_timeoutForConnect{30};
    std::atomic<int> m_timeoutForRead{60};

    std::thread m_worker;
    int m_pending = 0;
    bool m_quit = false;
    std::deque<CCHttpResponse*> m_requests;
    std::deque<CCHttpResponse*> m_responses;
    std::mutex m_requestLock;
    std::mutex m_responseLock;
    std::condition_variable m_wake;
    char m_errorBuffer[256] = {};
};

}  // namespace extension
}  // namespace engine
