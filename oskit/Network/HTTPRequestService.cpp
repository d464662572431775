#include "Network/HTTPRequestService.h"

#include "Foundation/BackgroundWork.h"
#include "Network/PercentEncoding.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <curl/curl.h>

namespace {

// Main-loop polling while requests are out: about twice a frame.
const double kPollInterval = 1.0 / 120.0;

// What a transfer has kept of its response, up to the size a response may have.
struct Received {
    std::string body;
    HTTPRequest::Headers headers;
    size_t headerBytes = 0;
    bool tooLarge = false;

    // False, marking the response too large, when the bytes would take the count past the limit.
    bool fits(size_t kept, size_t more) {
        if (more > HTTPRequestService::kMaxResponseSize - std::min(kept, HTTPRequestService::kMaxResponseSize))
            tooLarge = true;
        return !tooLarge;
    }
};

// Answering fewer bytes than given stops the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* target) {
    auto* received = static_cast<Received*>(target);
    if (!received->fits(received->body.size(), size * count)) return 0;
    received->body.append(data, size * count);
    return size * count;
}

size_t appendHeader(char* data, size_t size, size_t count, void* target) {
    auto* received = static_cast<Received*>(target);
    if (!received->fits(received->headerBytes, size * count)) return 0;
    received->headerBytes += size * count;
    const std::string line(data, size * count);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
        size_t from = line.find_first_not_of(" \t", colon + 1);
        size_t to = line.find_last_not_of("\r\n \t");
        received->headers[name] =
            from == std::string::npos || to < from ? std::string() : line.substr(from, to - from + 1);
    }
    return size * count;
}

}  // namespace

struct HTTPRequestService::Outcome {
    bool responded = false;
    std::string body;
    HTTPRequest::Headers headers;
    std::string error;
};

// Serves the finished requests on the main run loop while any is out.
class HTTPRequestService::Delivery : public NSRunLoopSource {
public:
    explicit Delivery(HTTPRequestService& service) : m_service(service) {}
    void schedule(NSRunLoop& runLoop) {
        m_next = runLoop.clock().now() + kPollInterval;
        runLoop.addSource(this);
    }
    double fireDate() const override { return m_next; }
    void fire(NSRunLoop& runLoop) override {
        m_service.deliver();
        m_next = runLoop.clock().now() + kPollInterval;
        if (m_service.m_pending == 0) runLoop.removeSource(this);
    }

private:
    HTTPRequestService& m_service;
    double m_next = 0;
};

HTTPRequestService& HTTPRequestService::shared() {
    static HTTPRequestService* instance = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto* service = new HTTPRequestService();
        // The workers end before the exit handlers registered earlier run.
        std::atexit([] { shared().stopWorkers(); });
        return service;
    }();
    return *instance;
}

HTTPRequestService::HTTPRequestService() : m_delivery(std::make_unique<Delivery>(*this)) {}

void HTTPRequestService::setTimeout(double seconds) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timeout = seconds;
}

double HTTPRequestService::timeout() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timeout;
}

void HTTPRequestService::start(HTTPRequest request) {
    BackgroundWork::webRequestStarted();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::make_shared<HTTPRequest>(std::move(request)));
        if (m_workers.size() < size_t(kMaxConcurrent) && m_workers.size() < m_pending + 1)
            m_workers.emplace_back([this] { work(); });
    }
    ++m_pending;
    m_wake.notify_one();
    if (m_pending == 1) m_delivery->schedule(NSRunLoop::mainRunLoop());
}

void HTTPRequestService::stopWorkers() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        if (worker.joinable()) worker.join();
}

void HTTPRequestService::work() {
    for (;;) {
        std::shared_ptr<HTTPRequest> request;
        double timeout = 0;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_quit || !m_queue.empty(); });
            if (m_quit) return;
            request = m_queue.front();
            m_queue.pop_front();
            timeout = m_timeout;
        }
        auto outcome = std::make_shared<Outcome>(perform(*request, timeout));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done.emplace_back(request, outcome);
        }
        BackgroundWork::webRequestFinished();
        m_finished.notify_all();
    }
}

HTTPRequestService::Outcome HTTPRequestService::perform(const HTTPRequest& request, double timeout) const {
    Outcome outcome;
    CURL* curl = curl_easy_init();
    if (!curl) {
        outcome.error = "the transport could not be set up";
        return outcome;
    }
    const std::string body = formBody(request.fields);
    curl_slist* headers = nullptr;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeout * 1000));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    Received received;
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &received);
    if (request.post) {
        headers = curl_slist_append(headers, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, long(body.size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    outcome.responded = code == CURLE_OK && !received.tooLarge;
    if (outcome.responded) {
        outcome.body = std::move(received.body);
        outcome.headers = std::move(received.headers);
    } else if (received.tooLarge) {
        outcome.error = "the response is larger than " + std::to_string(kMaxResponseSize) + " bytes";
    } else {
        outcome.error = curl_easy_strerror(code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return outcome;
}

bool HTTPRequestService::waitForOutcome(double maxSeconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_finished.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] { return !m_done.empty(); });
}

void HTTPRequestService::deliver() {
    decltype(m_done) done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        done.swap(m_done);
    }
    for (auto& [request, outcome] : done) {
        --m_pending;
        if (outcome->responded) {
            if (request->completion) request->completion(outcome->body, outcome->headers);
        } else if (request->failure) {
            request->failure(outcome->error);
        }
    }
}

std::string HTTPRequestService::percentEncode(const std::string& text) {
    // The form encoding of the platform's request library escapes the tilde as well.
    std::string encoded;
    for (char c : percentEncoded(text)) encoded += c == '~' ? std::string("%7E") : std::string(1, c);
    return encoded;
}

std::string HTTPRequestService::formBody(const HTTPRequest::Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += percentEncode(name) + '=' + percentEncode(value);
    }
    return body;
}
