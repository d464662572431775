#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

// What one GET path answers.
struct HttpRoute {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    int delayMs = 0;         // answer only after this delay
    int unsizedHits = 0;     // the first hits are sent chunked, without Content-Length
    bool stall = false;      // send half of the body, then nothing more until stopped
    std::string location{};  // the Location header of a redirect
};

// Web endpoints and files on 127.0.0.1 for the client's web requests and downloads.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    void route(const std::string& path, const HttpRoute& answer);
    // The answer of a path built per request from its query parameters; called on a server thread.
    using Query = std::map<std::string, std::string>;
    using Handler = std::function<HttpRoute(const Query& query)>;
    void handle(const std::string& path, Handler handler);

    // Binds the port (a free one when 0) on 127.0.0.1 and serves on a thread of its own.
    bool start(uint16_t port = 0);
    void stop();

    int port() const { return m_port; }
    std::string url(const std::string& path) const;
    // The requests of a path and the query of the last one. Paths without an answer count only
    // while fewer than kPathsKept paths have been asked for.
    static constexpr size_t kPathsKept = 1024;
    int hits(const std::string& path) const;
    std::string lastQuery(const std::string& path) const;
    size_t pathsKept() const;

private:
    void answer(const httplib::Request& request, httplib::Response& response);
    // Waits up to the given time; false when the server is stopping.
    bool waitFor(int milliseconds);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stop = false;
    std::map<std::string, HttpRoute> m_routes;
    std::map<std::string, Handler> m_handlers;
    std::map<std::string, int> m_hits;
    std::map<std::string, std::string> m_queries;
};

}  // namespace devserver
