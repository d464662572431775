#include "CCHttpClient.h"

#include <cstdlib>
#include <cstring>
#include <curl/curl.h>
#include <string>
#include <thread>

#include "CCDirector.h"
#include "CCHttpRequest.h"
#include "CCHttpResponse.h"
#include "CCScheduler.h"
#include "CURLRaii.h"
#include "Foundation/BackgroundWork.h"
#include "Foundation/Log.h"

namespace engine {
namespace extension {

namespace {

CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }

// The address without its query, so that no parameter value (an account, a token) reaches the log.
std::string withoutQuery(const char* url) {
    const std::string text = url ? url : "";
    return text.substr(0, text.find('?'));
}

// Every failed request at the default level, with its cause; an answered one in the tracing.
void logOutcome(const CCHttpRequest& request, bool succeeded, long code, const char* error, size_t bytes) {
    const std::string url = withoutQuery(request.getUrl());
    if (succeeded) {
        Log::printf(LogLevel::Debug, "HTTP %ld from %s: %zu bytes", code, url.c_str(), bytes);
    } else if (error && *error) {
        Log::printf(LogLevel::Notice, "cannot reach %s: %s", url.c_str(), error);
    } else if (code > 0) {
        Log::printf(LogLevel::Notice, "%s answered HTTP status %ld", url.c_str(), code);
    } else {
        Log::printf(LogLevel::Notice, "the request to %s could not be made", url.c_str());
    }
}

}  // namespace

CCHttpClient* CCHttpClient::getInstance() {
    static CCHttpClient* instance = [] {
        CCHttpClient* client = new CCHttpClient();
        // The worker ends before the exit handlers that follow it run.
        std::atexit([] { getInstance()->stopWorker(); });
        return client;
    }();
    return instance;
}

CCHttpClient::CCHttpClient() {
    scheduler()->scheduleSelector(schedule_selector(CCHttpClient::dispatchResponseCallbacks), this, 0, false);
    scheduler()->pauseTarget(this);
}

// The client lives until the process ends; the worker sleeps on its condition until then.
CCHttpClient::~CCHttpClient() = default;

void CCHttpClient::startWorker() {
    if (m_worker.joinable()) return;
    m_quit = false;
    m_worker = std::thread([this] { workerLoop(); });
}

// A request on its way is finished first; the ones queued behind it are left.
void CCHttpClient::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(m_requestLock);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

// The response is made here, on the main thread, so that the worker never touches a reference count.
void CCHttpClient::send(CCHttpRequest* request) {
    startWorker();
    if (!request) return;
    ++m_pending;
    auto* response = new CCHttpResponse(request);
    BackgroundWork::webRequestStarted();
    {
        std::lock_guard<std::mutex> lock(m_requestLock);
        m_requests.push_back(response);
    }
    m_wake.notify_one();
    // An ended director drops the dispatch with its scheduler; the running one gets it anew (on the
    // scheduler it is on already this changes nothing).
    scheduler()->scheduleSelector(schedule_selector(CCHttpClient::dispatchResponseCallbacks), this, 0, false);
    scheduler()->resumeTarget(this);
}

void CCHttpClient::workerLoop() {
    for (;;) {
        CCHttpResponse* response = nullptr;
        {
            std::unique_lock<std::mutex> lock(m_requestLock);
            m_wake.wait(lock, [this] { return m_quit || !m_requests.empty(); });
            if (m_quit) return;
            response = m_requests.front();
            m_requests.pop_front();
        }
        perform(response);
        std::lock_guard<std::mutex> lock(m_responseLock);
        m_responses.push_back(response);
        BackgroundWork::webRequestFinished();
    }
}

void CCHttpClient::perform(CCHttpResponse* response) {
    CCHttpRequest* request = response->getHttpRequest();
    long code = -1;
    bool succeeded = false;
    m_errorBuffer[0] = '\0';
    const CCHttpRequest::HttpRequestType type = request->getRequestType();
    if (type != CCHttpRequest::kHttpUnkown) {
        CURLRaii curl;
        bool ready = curl.init(response, &CCHttpClient::writeResponseData, &CCHttpClient::writeResponseHeader,
                               m_errorBuffer, m_timeoutForConnect, m_timeoutForRead);
        const long bodySize = static_cast<long>(request->getRequestDataSize());
        switch (type) {
            case CCHttpRequest::kHttpGet:
                break;
            case CCHttpRequest::kHttpPost:
                ready = ready && curl.setOption(CURLOPT_POST, 1L) &&
                        curl.setOption(CURLOPT_POSTFIELDS, request->getRequestData()) &&
                        curl.setOption(CURLOPT_POSTFIELDSIZE, bodySize);
                break;
            case CCHttpRequest::kHttpPut:
                ready = ready && curl.setOption(CURLOPT_CUSTOMREQUEST, "PUT") &&
                        curl.setOption(CURLOPT_POSTFIELDS, request->getRequestData()) &&
                        curl.setOption(CURLOPT_POSTFIELDSIZE, bodySize);
                break;
            default:
                ready = ready && curl.setOption(CURLOPT_CUSTOMREQUEST, "DELETE");
                break;
        }
        const bool follows = type == CCHttpRequest::kHttpGet || type == CCHttpRequest::kHttpDelete;
        succeeded = ready && (follows ? curl.performFollowingSameOrigin(&code) : curl.perform(&code));
    }
    response->setResponseCode(static_cast<int>(code));
    response->setSucceed(succeeded);
    if (!succeeded) response->setErrorBuffer(m_errorBuffer);
    logOutcome(*request, succeeded, code, m_errorBuffer, response->getResponseData()->size());
}

void CCHttpClient::dispatchResponseCallbacks(float) {
    CCHttpResponse* response = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_responseLock);
        if (!m_responses.empty()) {
            response = m_responses.front();
            m_responses.pop_front();
        }
    }
    if (response) {
        --m_pending;
        CCHttpRequest* request = response->getHttpRequest();
        CCObject* target = request->getTarget();
        SEL_CallFuncND selector = request->getSelector();
        if (target && selector) (target->*selector)(reinterpret_cast<CCNode*>(this), response);
        response->release();
    }
    if (m_pending == 0) scheduler()->pauseTarget(this);
}

// Any count other than the one given makes libcurl stop the transfer: so it stops at the limit.
size_t CCHttpClient::writeResponseData(void* data, size_t size, size_t count, void* target) {
    const size_t length = size * count;
    return static_cast<CCHttpResponse*>(target)->appendData(static_cast<const char*>(data), length) ? length : 0;
}

size_t CCHttpClient::writeResponseHeader(void* data, size_t size, size_t count, void* target) {
    const size_t length = size * count;
    return static_cast<CCHttpResponse*>(target)->appendHeader(static_cast<const char*>(data), length) ? length : 0;
}

}  // namespace extension
}  // namespace engine
