#include "HttpManager.h"

#include <algorithm>
#include <cstring>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "network/CCHttpClient.h"
#include "network/CCHttpRequest.h"
#include "network/CCHttpResponse.h"
#include "platform/CCLog.h"

using engine::CCDirector;
using engine::extension::CCHttpClient;
using engine::extension::CCHttpRequest;
using engine::extension::CCHttpResponse;

namespace net {

namespace {

int g_connectTimeout = 30;
int g_readTimeout = 30;
time_t (*g_clock)() = nullptr;

constexpr char kTimeoutText[] = "Request timeout!";
constexpr char kTooLargeText[] = "Response too large!";
constexpr float kCheckInterval = 5.0f;
constexpr size_t kMaxTagLength = 1024;

time_t now() { return g_clock ? g_clock() : time(nullptr); }

// The longest body a reply record of the tag holds.
size_t replyLimit(const std::string& tag) {
    return HttpManager::kRecordSize - std::min<size_t>(tag.size() + 10, HttpManager::kRecordSize);
}

// The address without its query, so that no parameter value reaches the log.
std::string loggable(const char* url) {
    std::string text = url ? url : "";
    return text.substr(0, text.find('?'));
}

}  // namespace

HttpManager::HttpManager() = default;

HttpManager::~HttpManager() {
    if (m_checkScheduled)
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(HttpManager::checkTimeouts),
                                                                         this);
    for (CheckInfo& info : m_inFlight) info.request->release();
}

void HttpManager::setConnectTimeout(int seconds) {
    g_connectTimeout = seconds;
    CCHttpClient::getInstance()->setTimeoutForConnect(seconds);
}

void HttpManager::setReadTimeout(int seconds) {
    g_readTimeout = seconds;
    CCHttpClient::getInstance()->setTimeoutForRead(seconds);
}

void HttpManager::setClock(time_t (*clock)()) { g_clock = clock; }

int HttpManager::init(const std::vector<std::string>* defaultHeaders) {
    if (defaultHeaders) m_defaultHeaders = *defaultHeaders;
    if (m_initialised) return 1;
    m_ring.assign(kRingSize, 0);
    m_replyQueue.attach(kReplyChannel, m_ring.data(), kRingSize);
    CCHttpClient* client = CCHttpClient::getInstance();
    client->setTimeoutForConnect(g_connectTimeout);
    client->setTimeoutForRead(g_readTimeout);
    client->send(nullptr);
    m_initialised = true;
    return 1;
}

int HttpManager::sendRequest(const char* tag, const char* baseUrl, URLVariables* parameters,
                             const std::vector<std::string>* headers) {
    if (!m_initialised) init(nullptr);
    // A tag must leave room in a reply record for at least the error texts.
    if (!tag || std::strlen(tag) > kMaxTagLength) return 0;
    std::string url = baseUrl ? baseUrl : "";
    if (parameters && !parameters->empty()) url += "?" + parameters->decode();
    auto* request = new CCHttpRequest();
    request->setRequestType(CCHttpRequest::kHttpGet);
    request->setUrl(url.c_str());
    request->setTag(tag);
    // A body longer than its record is not read to its end: the transfer stops there.
    request->setResponseLimit(replyLimit(tag));
    request->setResponseCallback(this, callfuncND_selector(HttpManager::onResponse));
    if (headers && !headers->empty())
        request->setHeaders(*headers);
    else if (!m_defaultHeaders.empty())
        request->setHeaders(m_defaultHeaders);
    engine::CCLog("HTTP GET %s [%s]", loggable(baseUrl).c_str(), tag);
    CCHttpClient::getInstance()->send(request);
    // The creation reference stays with the in-flight entry until its one reply is queued.
    m_inFlight.push_back(CheckInfo{request, tag, now()});
    // Put on the running director's scheduler even when it was scheduled before: there it changes
    // nothing, and a director started after an ended one (which dropped every schedule) gets it anew.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(HttpManager::checkTimeouts), this,
                                                                   kCheckInterval, false);
    m_checkScheduled = true;
    return 1;
}

void HttpManager::onResponse(engine::CCNode*, void* response) {
    if (response) handleResponse(static_cast<CCHttpResponse*>(response));
}

void HttpManager::handleResponse(CCHttpResponse* response) {
    CCHttpRequest* request = response->getHttpRequest();
    auto entry = std::find_if(m_inFlight.begin(), m_inFlight.end(),
                              [request](const CheckInfo& info) { return info.request == request; });
    if (entry == m_inFlight.end()) {
        engine::CCLogWarning("HTTP reply no longer awaited dropped [%s]", request ? request->getTag() : "");
        return;
    }
    const std::string tag = entry->tag;
    entry->request->release();
    m_inFlight.erase(entry);

    const size_t limit = replyLimit(tag);
    if (response->isTooLarge()) {
        queueRecord(kTooLargeCode, tag, kTooLargeText, sizeof(kTooLargeText) - 1);
    } else if (response->isSucceed()) {
        const std::vector<char>& data = *response->getResponseData();
        if (data.size() <= limit)
            queueRecord(0, tag, data.data(), data.size());
        else
            queueRecord(kTooLargeCode, tag, kTooLargeText, sizeof(kTooLargeText) - 1);
    } else {
        const char* text = response->getErrorBuffer();
        queueRecord(response->getResponseCode(), tag, text, std::min(std::strlen(text), limit));
    }
}

void HttpManager::queueRecord(int code, const std::string& tag, const char* body, size_t bodyLength) {
    const int32_t length = static_cast<int32_t>(bodyLength);
    std::string record(tag.size() + bodyLength + 10, '\0');
    char* out = &record[0];
    std::memcpy(out, &code, 4);
    std::memcpy(out + 4, tag.data(), tag.size());
    std::memcpy(out + 5 + tag.size(), &length, 4);
    if (bodyLength) std::memcpy(out + 9 + tag.size(), body, bodyLength);
    if (!m_backlog.empty() || m_replyQueue.put(kReplyChannel, out, static_cast<uint32_t>(record.size())) != 0)
        m_backlog.push_back(std::move(record));
    ++m_waiting;
}

void HttpManager::flushBacklog() {
    while (!m_backlog.empty()) {
        const std::string& record = m_backlog.front();
        if (m_replyQueue.put(kReplyChannel, record.data(), static_cast<uint32_t>(record.size())) != 0) return;
        m_backlog.pop_front();
    }
}

// The ring holds the older records; the backlog's first one comes next once the ring is empty.
bool HttpManager::peekRecord(const char** data, uint32_t* length) {
    flushBacklog();
    if (m_replyQueue.get(kReplyChannel, data, length, 0) == 0) return true;
    if (m_backlog.empty()) return false;
    *data = m_backlog.front().data();
    *length = static_cast<uint32_t>(m_backlog.front().size());
    return true;
}

void HttpManager::dropRecord() {
    const char* data = nullptr;
    uint32_t length = 0;
    if (m_replyQueue.get(kReplyChannel, &data, &length, 1) != 0 && !m_backlog.empty()) m_backlog.pop_front();
    m_waiting = std::max(0, m_waiting - 1);
    flushBacklog();
}

int HttpManager::nextReplyLength() {
    const char* data = nullptr;
    uint32_t length = 0;
    return peekRecord(&data, &length) ? static_cast<int>(length) : 0;
}

int HttpManager::readReply(char* buffer, int capacity, Reply& reply) {
    const char* data = nullptr;
    uint32_t length = 0;
    if (!peekRecord(&data, &length)) return -1;
    const bool fits = length <= static_cast<uint32_t>(capacity);
    if (fits) std::memcpy(buffer, data, length);
    dropRecord();
    if (!fits) return -1;
    std::memcpy(&reply.code, buffer, 4);
    reply.tag = buffer + 4;
    reply.tagLength = static_cast<int>(std::strlen(reply.tag));
    std::memcpy(&reply.bodyLength, buffer + 5 + reply.tagLength, 4);
    reply.body = buffer + 9 + reply.tagLength;
    return static_cast<int>(length);
}

void HttpManager::checkTimeouts(float) {
    const time_t clock = now();
    CCHttpClient* client = CCHttpClient::getInstance();
    const time_t limit = client->getTimeoutForConnect() + client->getTimeoutForRead();
    while (!m_inFlight.empty() && clock - m_inFlight.front().sentAt > limit) {
        auto* response = new CCHttpResponse(m_inFlight.front().request);
        response->setSucceed(false);
        response->setResponseCode(kTimeoutCode);
        response->setErrorBuffer(kTimeoutText);
        handleResponse(response);
        response->release();
    }
    if (m_inFlight.empty() && m_checkScheduled) {
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(HttpManager::checkTimeouts),
                                                                         this);
        m_checkScheduled = false;
    }
}

void HttpManager::dropReplies() {
    for (CheckInfo& info : m_inFlight) info.request->release();
    m_inFlight.clear();
    while (nextReplyLength() > 0) dropRecord();
}

}  // namespace net
