#include "WebView/UIWebView.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/NSRunLoop.h"
#include "Network/HTTPRequestService.h"
#include "UIKit/UIApplication.h"
#include "devserver/http_server.h"

namespace {

// A small site on 127.0.0.1: a first page with a script, a style, text and links, and the page
// its first link leads to.
class Site {
public:
    Site() {
        devserver::HttpRoute start;
        start.contentType = "text/html";
        start.body =
            "<html><head><title>t</title><style>p { color: red }</style></head><body>"
            "<h1>标题</h1><!-- a note -->\n<p>一段\n   文字</p>"
            "<script>document.write('不该出现')</script>"
            "<p><a href=\"next?step=2&amp;x=1\">下一页</a></p>"
            "<a href=\"http://example.com/\">外站</a></body></html>";
        m_server.route("/start", start);
        m_server.handle("/next", [](const devserver::HttpServer::Query& query) {
            devserver::HttpRoute next;
            next.contentType = "text/html";
            auto step = query.find("step");
            next.body = "<p>第二页 step=" + (step == query.end() ? std::string() : step->second) + "</p>";
            return next;
        });
        m_started = m_server.start();
    }
    bool started() const { return m_started; }
    std::string url(const std::string& path) const { return m_server.url(path); }
    int nextHits() const { return m_server.hits("/next"); }

private:
    devserver::HttpServer m_server;
    bool m_started = false;
};

class Watcher : public UIWebViewDelegate {
public:
    bool shouldStartLoadWithRequest(UIWebView*, const std::string& url, UIWebViewNavigationType type) override {
        asked.emplace_back(url, type);
        return allow;
    }
    void webViewDidFinishLoad(UIWebView*) override { ++finished; }
    void didFailLoadWithError(UIWebView*, const std::string&) override { ++failed; }

    bool allow = true;
    std::vector<std::pair<std::string, UIWebViewNavigationType>> asked;
    int finished = 0;
    int failed = 0;
};

class UIWebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(site_.started());
        window_.makeKeyAndVisible();
        window_.addSubview(&web_);
        web_.setDelegate(&watcher_);
    }
    bool runUntilLoaded() {
        for (int i = 0; i < 3000 && web_.isLoading(); ++i) NSRunLoop::mainRunLoop().runOnce();
        return !web_.isLoading();
    }
    // A finger on the middle of the page's view that reads the text.
    bool tapLine(const std::string& text) {
        for (UIView* view : web_.subviews()) {
            if (view->accessibilityText() != text) continue;
            const CGRect f = view->frame();
            const CGPoint middle = CGPointMake(f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2);
            UIApplication::sharedApplication().touchesBegan({{1, middle}});
            UIApplication::sharedApplication().touchesEnded({{1, middle}});
            return true;
        }
        return false;
    }

    Site site_;
    Watcher watcher_;
    UIWindow window_{CGRectMake(0, 0, 320, 480)};
    UIWebView web_{CGRectMake(0, 0, 320, 480)};
};

TEST_F(UIWebViewTest, ShowsThePagesTextAndLinksButNoScriptStyleOrComment) {
    web_.loadRequest(site_.url("/start"));
    EXPECT_TRUE(web_.isLoading());
    ASSERT_TRUE(runUntilLoaded());
    EXPECT_EQ(web_.shownLines(), (std::vector<std::string>{"标题", "一段 文字", "下一页", "外站"}));
    EXPECT_EQ(watcher_.finished, 1);
    EXPECT_EQ(web_.accessibilityText(), site_.url("/start"));
    ASSERT_EQ(watcher_.asked.size(), 1u);
    EXPECT_EQ(watcher_.asked[0].second, UIWebViewNavigationTypeOther);
}

TEST_F(UIWebViewTest, ATappedLinkLoadsItsPageOnlyWhenTheDelegateLetsIt) {
    web_.loadRequest(site_.url("/start"));
    ASSERT_TRUE(runUntilLoaded());
    const std::string next = site_.url("/next?step=2&x=1");

    watcher_.allow = false;
    ASSERT_TRUE(tapLine("下一页"));
    ASSERT_EQ(watcher_.asked.size(), 2u);
    EXPECT_EQ(watcher_.asked[1], std::make_pair(next, UIWebViewNavigationTypeLinkClicked));
    EXPECT_FALSE(web_.isLoading());
    EXPECT_EQ(web_.loadedURLs().size(), 1u);
    EXPECT_EQ(web_.shownLines().size(), 4u) << "the page stays";

    watcher_.allow = true;
    ASSERT_TRUE(tapLine("下一页"));
    ASSERT_TRUE(runUntilLoaded());
    EXPECT_EQ(web_.currentURL(), next);
    EXPECT_EQ(web_.shownLines(), std::vector<std::string>{"第二页 step=2"});
    EXPECT_EQ(site_.nextHits(), 1);
}

TEST_F(UIWebViewTest, OnlyPlainHttpPagesOfThisMachineAreOpened) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"http://127.0.0.1/pay", true},
        {"http://127.0.0.1:8080/a?b=c", true},
        {"HTTP://127.0.0.1/", true},
        {"https://127.0.0.1/", false},
        {"http://localhost/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://127.0.0.1@example.com/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(UIWebView::opensAddress(c.url), c.opened) << c.url;

    // A link away from this machine is followed to the note that it is not opened here.
    web_.loadRequest(site_.url("/start"));
    ASSERT_TRUE(runUntilLoaded());
    ASSERT_TRUE(tapLine("外站"));
    ASSERT_TRUE(runUntilLoaded());
    EXPECT_EQ(web_.currentURL(), "http://example.com/");
    EXPECT_EQ(web_.shownLines(), std::vector<std::string>{"此网页不能在这里打开"});
    EXPECT_EQ(watcher_.failed, 1);
}

TEST_F(UIWebViewTest, APageThatDoesNotAnswerShowsThatItFailed) {
    web_.loadRequest(site_.url("/start"));
    ASSERT_TRUE(runUntilLoaded());
    // A port nobody listens on.
    const std::string gone = "http://127.0.0.1:1/";
    web_.loadRequest(gone);
    ASSERT_TRUE(runUntilLoaded());
    EXPECT_EQ(web_.shownLines(), std::vector<std::string>{"网页打开失败"});
    EXPECT_EQ(watcher_.failed, 1);
}

TEST_F(UIWebViewTest, AnAnswerForAViewThatWentAwayIsDropped) {
    auto shortLived = std::make_unique<UIWebView>(CGRectMake(0, 0, 320, 480));
    shortLived->loadRequest(site_.url("/start"));
    shortLived.reset();
    // The answer comes and finds the view gone (the sanitizers would see it used).
    for (int i = 0; i < 3000 && HTTPRequestService::shared().pendingCount() > 0; ++i)
        NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(HTTPRequestService::shared().pendingCount(), 0u);
}

}  // namespace
