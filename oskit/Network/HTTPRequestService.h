#pragma once

#include "Foundation/NSRunLoop.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// One form request of the service: a POST of URL-encoded UTF-8 fields, or a GET of the address.
struct HTTPRequest {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Headers = std::map<std::string, std::string>;

    bool post = true;
    std::string url;
    Fields fields;
    // Every response, whatever its status: the body as text and the headers (names in lower case).
    std::function<void(const std::string& body, const Headers& headers)> completion;
    // No response at all (no connection, time-out) or one too large to keep: the reason.
    std::function<void(const std::string& error)> failure;
};

// The asynchronous request service: a shared queue that runs at most four requests at a time on
// worker threads, each with a time-out and no retries, and delivers every completion and failure
// on the main run loop. start() and the callbacks belong to the main thread.
class HTTPRequestService {
public:
    static constexpr int kMaxConcurrent = 4;
    static constexpr double kDefaultTimeout = 10.0;
    // The most bytes of body, and of headers, a response may bring, as the game's own HTTP client
    // keeps: a transfer that grows past it is stopped there and ends in the failure.
    static constexpr size_t kMaxResponseSize = 4 * 1024 * 1024;

    static HTTPRequestService& shared();

    void start(HTTPRequest request);
    // Seconds until a request without a response fails; tests shorten it.
    void setTimeout(double seconds);
    double timeout() const;
    // Requests started whose callback has not run yet.
    size_t pendingCount() const { return m_pending; }
    // Blocks until a finished request waits for delivery, at most this long; for a caller that
    // turns the run loop on a manual clock and must let the network catch up.
    bool waitForOutcome(double maxSeconds);

    // "name=value&..." with every byte other than an ASCII letter, a digit, '-', '.' and '_'
    // percent-encoded (a space is %20).
    static std::string formBody(const HTTPRequest::Fields& fields);
    static std::string percentEncode(const std::string& text);

private:
    struct Outcome;
    class Delivery;

    HTTPRequestService();
    void work();
    void stopWorkers();
    Outcome perform(const HTTPRequest& request, double timeout) const;
    void deliver();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<HTTPRequest>> m_queue;
    std::deque<std::pair<std::shared_ptr<HTTPRequest>, std::shared_ptr<Outcome>>> m_done;
    std::vector<std::thread> m_workers;
    double m_timeout = kDefaultTimeout;
    bool m_quit = false;
    size_t m_pending = 0;
    std::unique_ptr<Delivery> m_delivery;
};
