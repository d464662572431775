#include "http_server.h"

#include "Foundation/BackgroundWork.h"

#include <chrono>
#include <httplib.h>

namespace devserver {

namespace {

constexpr int kStallLimitMs = 20000;
// The listening thread's start is waited for however slowly the machine runs it; the bound only
// guards against a hang.
constexpr auto kStartHangGuard = std::chrono::seconds(120);

}  // namespace

HttpServer::HttpServer() : m_server(std::make_unique<httplib::Server>()) {}

HttpServer::~HttpServer() { stop(); }

void HttpServer::route(const std::string& path, const HttpRoute& answer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_routes[path] = answer;
}

void HttpServer::handle(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

bool HttpServer::start(uint16_t port) {
    m_server->Get(".*",
                  [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
    // Form posts: their fields come to the handlers as the query parameters do.
    m_server->Post(".*",
                   [this](const httplib::Request& request, httplib::Response& response) { answer(request, response); });
    m_port = port == 0                                   ? m_server->bind_to_any_port("127.0.0.1")
             : m_server->bind_to_port("127.0.0.1", port) ? port
                                                         : -1;
    if (m_port <= 0) return false;
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    const auto hang = std::chrono::steady_clock::now() + kStartHangGuard;
    while (!m_server->is_running() && std::chrono::steady_clock::now() < hang) std::this_thread::yield();
    return m_server->is_running();
}

void HttpServer::stop() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_stopping.notify_all();
    m_server->stop();
    if (m_thread.joinable()) m_thread.join();
}

std::string HttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

int HttpServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_hits.find(path);
    return it == m_hits.end() ? 0 : it->second;
}

size_t HttpServer::pathsKept() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hits.size();
}

std::string HttpServer::lastQuery(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_queries.find(path);
    return it == m_queries.end() ? std::string() : it->second;
}

// The answer held back meanwhile is one a test means the client to wait for: its request counts as
// on its way no more.
bool HttpServer::waitFor(int milliseconds) {
    BackgroundWork::webAnswerHeld();
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool waited = !m_stopping.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_stop; });
    BackgroundWork::webAnswerReleased();
    return waited;
}

void HttpServer::answer(const httplib::Request& request, httplib::Response& response) {
    HttpRoute route;
    Handler handler;
    int hit = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_handlers.find(request.path);
        auto it = m_routes.find(request.path);
        // A path without an answer is remembered only while few are: a client asking for ever new
        // ones does not make the server grow.
        const bool known = found != m_handlers.end() || it != m_routes.end();
        if (known || m_hits.count(request.path) || m_hits.size() < kPathsKept) {
            hit = ++m_hits[request.path];
            const size_t mark = request.target.find('?');
            m_queries[request.path] = mark == std::string::npos ? std::string() : request.target.substr(mark + 1);
        }
        if (found != m_handlers.end()) {
            handler = found->second;
        } else if (it != m_routes.end()) {
            route = it->second;
        } else {
            response.status = 404;
            response.set_content("{\"error\":\"not found\"}", "application/json");
            return;
        }
    }
    if (handler) {
        Query query;
        for (const auto& parameter : request.params) query[parameter.first] = parameter.second;
        route = handler(query);
    }
    if (route.delayMs > 0 && !waitFor(route.delayMs)) {
        response.status = 503;
        return;
    }
    response.status = route.status;
    if (!route.location.empty()) response.set_header("Location", route.location);
    auto body = std::make_shared<std::string>(route.body);
    if (route.stall) {
        response.set_content_provider(body->size(), route.contentType,
                                      [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset > 0) {
                                              waitFor(kStallLimitMs);
                                              return false;
                                          }
                                          sink.write(body->data(), body->size() / 2);
                                          return true;
                                      });
    } else if (hit <= route.unsizedHits) {
        response.set_chunked_content_provider(route.contentType, [body](size_t offset, httplib::DataSink& sink) {
            if (offset < body->size())
                sink.write(body->data() + offset, body->size() - offset);
            else
                sink.done();
            return true;
        });
    } else {
        response.set_content(route.body, route.contentType);
    }
}

}  // namespace devserver
