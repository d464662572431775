#include "Network/HTTPRequestService.h"
#include "testsupport/EndlessBodyServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// A web server on 127.0.0.1 whose answers the test sets; a held path answers only on release.
class FormServer {
public:
    FormServer() {
        m_server.Post("/form", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_contentType = request.get_header_value("Content-Type");
            m_body = request.body;
            m_name = request.get_param_value("name");
            response.status = 500;
            response.set_header("X-Reply", "yes");
            response.set_content("<html>oops</html>", "text/html");
        });
        m_server.Post("/full", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(HTTPRequestService::kMaxResponseSize, 'f'), "text/plain");
        });
        m_server.Post("/held", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_released.wait(lock, [this] { return m_release; });
            response.set_content("late", "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~FormServer() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_release = true;
        }
        m_released.notify_all();
        m_server.stop();
        m_thread.join();
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    std::string contentType() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_contentType;
    }
    std::string body() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_body;
    }
    std::string name() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_name;
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
    std::string m_contentType, m_body, m_name;
};

struct Result {
    std::optional<std::string> body;
    HTTPRequest::Headers headers;
    std::optional<std::string> error;
    bool done() const { return body || error; }
};

HTTPRequest requestInto(Result& result, const std::string& url, HTTPRequest::Fields fields = {}) {
    HTTPRequest request;
    request.url = url;
    request.fields = std::move(fields);
    request.completion = [&result](const std::string& body, const HTTPRequest::Headers& headers) {
        result.body = body;
        result.headers = headers;
    };
    request.failure = [&result](const std::string& error) { result.error = error; };
    return request;
}

// Turns the main run loop until the result is in (each pass waits for the service's next poll).
bool runUntilDone(const Result& result, int passes = 3000) {
    for (int i = 0; i < passes && !result.done(); ++i) NSRunLoop::mainRunLoop().runOnce();
    return result.done();
}

class HTTPRequestServiceTest : public ::testing::Test {
protected:
    void TearDown() override { HTTPRequestService::shared().setTimeout(HTTPRequestService::kDefaultTimeout); }
};

TEST(HTTPRequestServiceEncoding, PercentEncodesAllButLettersDigitsDashDotUnderscore) {
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"aZ09-._", "aZ09-._"},
        {"a b", "a%20b"},
        {"a&b=c+d", "a%26b%3Dc%2Bd"},
        {"~*/", "%7E%2A%2F"},
        {"中", "%E4%B8%AD"},
    };
    for (const auto& c : cases) EXPECT_EQ(HTTPRequestService::percentEncode(c.text), c.encoded) << c.text;
    EXPECT_EQ(HTTPRequestService::formBody({{"b", "1 2"}, {"a", "x&y"}}), "b=1%202&a=x%26y");
}

TEST_F(HTTPRequestServiceTest, PostsTheFormAndHandsAnyStatusToTheCompletionOnTheMainLoop) {
    FormServer server;
    Result result;
    HTTPRequestService::shared().start(requestInto(result, server.url("/form"), {{"name", "张 三"}, {"n", "1"}}));
    EXPECT_FALSE(result.done());  // nothing is delivered before the main loop turns
    ASSERT_TRUE(runUntilDone(result));
    ASSERT_TRUE(result.body);
    EXPECT_EQ(*result.body, "<html>oops</html>");
    EXPECT_EQ(result.headers["x-reply"], "yes");
    EXPECT_EQ(server.contentType(), "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(server.body(), "name=%E5%BC%A0%20%E4%B8%89&n=1");
    EXPECT_EQ(server.name(), "张 三");
    EXPECT_EQ(HTTPRequestService::shared().pendingCount(), 0u);
}

TEST_F(HTTPRequestServiceTest, ARefusedConnectionEndsInTheFailure) {
    int port = 0;
    {
        FormServer gone;
        port = std::stoi(gone.url("").substr(std::string("http://127.0.0.1:").size()));
    }
    Result result;
    HTTPRequestService::shared().start(requestInto(result, "http://127.0.0.1:" + std::to_string(port) + "/form"));
    ASSERT_TRUE(runUntilDone(result));
    EXPECT_FALSE(result.body);
    EXPECT_TRUE(result.error);
}

TEST_F(HTTPRequestServiceTest, ARequestWithoutAnAnswerFailsWhenTheTimeOutRunsOut) {
    FormServer server;
    HTTPRequestService::shared().setTimeout(0.3);
    Result result;
    HTTPRequestService::shared().start(requestInto(result, server.url("/held")));
    ASSERT_TRUE(runUntilDone(result));
    EXPECT_FALSE(result.body);
    ASSERT_TRUE(result.error);
    EXPECT_NE(result.error->find("imeout"), std::string::npos) << *result.error;
}

// A response stops at the size the game's own client keeps: a body that never ends, sent whole or in
// chunks, ends in the failure as soon as it passes it; a body of just that size arrives whole.
TEST_F(HTTPRequestServiceTest, ABodyPastTheCapIsStoppedThereAndEndsInTheFailure) {
    for (const bool chunked : {false, true}) {
        SCOPED_TRACE(chunked ? "chunked" : "plain");
        EndlessBodyServer server(chunked ? "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                         : "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n",
                                 chunked);
        Result result;
        HTTPRequestService::shared().start(requestInto(result, server.url()));
        ASSERT_TRUE(runUntilDone(result));
        EXPECT_FALSE(result.body);
        ASSERT_TRUE(result.error);
        EXPECT_NE(result.error->find("larger than"), std::string::npos) << *result.error;
        EXPECT_FALSE(server.reachedCap()) << "the client went away at its cap";
    }
    FormServer server;
    Result result;
    HTTPRequestService::shared().start(requestInto(result, server.url("/full")));
    ASSERT_TRUE(runUntilDone(result));
    ASSERT_TRUE(result.body) << result.error.value_or("");
    EXPECT_EQ(result.body->size(), HTTPRequestService::kMaxResponseSize);
}

}  // namespace
