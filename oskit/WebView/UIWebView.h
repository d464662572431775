#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIView.h"

class UIWebView;
// One line of a shown page: a heading, a paragraph or a link.
struct UIWebPageLine;

enum UIWebViewNavigationType {
    UIWebViewNavigationTypeLinkClicked = 0,
    UIWebViewNavigationTypeOther = 5,
};

// What a web view asks and tells the object that watches it; every load goes ahead by default.
class UIWebViewDelegate {
public:
    virtual ~UIWebViewDelegate() = default;
    // Asked before each load, with the absolute address; a load it refuses does not start.
    virtual bool shouldStartLoadWithRequest(UIWebView* webView, const std::string& url, UIWebViewNavigationType type);
    virtual void webViewDidFinishLoad(UIWebView* webView);
    virtual void didFailLoadWithError(UIWebView* webView, const std::string& error);
};

// A web page view that shows the text and the links of simple pages: the address on a bar at its
// top, headings, paragraphs, and each link as a button of its own line that loads its page when
// tapped. It runs no scripts and reads no style sheets. It loads only plain-HTTP pages of this
// machine (127.0.0.1); any other address shows that the page is not opened here.
class UIWebView : public UIView {
public:
    explicit UIWebView(const CGRect& frame);

    bool isKindOfClassNamed(const std::string& className) const override;

    UIWebViewDelegate* delegate() const { return delegate_; }
    void setDelegate(UIWebViewDelegate* delegate) { delegate_ = delegate; }

    // Loads the page at the address, when the delegate lets it, in place of the one shown.
    void loadRequest(const std::string& url);
    bool isLoading() const { return loading_; }
    // The addresses of the loads started, oldest first.
    const std::vector<std::string>& loadedURLs() const { return loaded_; }
    std::string currentURL() const { return loaded_.empty() ? std::string() : loaded_.back(); }
    // The page's text as shown, one line per heading, paragraph and link.
    std::vector<std::string> shownLines() const;

    // Whether the web view opens the address here.
    static bool opensAddress(const std::string& url);

    void drawRect(CGContextRef context) override;
    bool drawsContent() const override { return true; }
    // The address bar's text.
    std::string accessibilityText() const override { return currentURL(); }

private:
    void load(const std::string& url, UIWebViewNavigationType type);
    void received(const std::string& html);
    void failed(const std::string& error);
    void show(const std::vector<UIWebPageLine>& lines);
    void clearPage();

    UIWebViewDelegate* delegate_ = nullptr;
    std::vector<std::string> loaded_;
    std::vector<UIView*> page_;
    bool loading_ = false;
    unsigned serial_ = 0;
    // Lets a reply that comes after the view went away find it gone.
    std::shared_ptr<char> liveness_;
};
