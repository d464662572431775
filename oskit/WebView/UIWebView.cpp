#include "WebView/UIWebView.h"

#include <htmlcxx/html/ParserDom.h>
#include <htmlcxx/html/Uri.h>
#include <htmlcxx/html/utils.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Foundation/NSTimer.h"
#include "Network/HTTPRequestService.h"
#include "UIKit/UIButton.h"
#include "UIKit/UIDrawing.h"
#include "UIKit/UILabel.h"

bool UIWebViewDelegate::shouldStartLoadWithRequest(UIWebView*, const std::string&, UIWebViewNavigationType) {
    return true;
}
void UIWebViewDelegate::webViewDidFinishLoad(UIWebView*) {}
void UIWebViewDelegate::didFailLoadWithError(UIWebView*, const std::string&) {}

struct UIWebPageLine {
    std::string text;
    std::string href;  // a link's address as the page wrote it; empty for text
    bool heading = false;
};

namespace {

using Dom = tree<htmlcxx::HTML::Node>;

const CGFloat kBarHeight = 22;
const CGFloat kMargin = 8;
const char kNotOpened[] = "此网页不能在这里打开";
const char kFailed[] = "网页打开失败";

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Elements whose content is not shown: scripts, styles and the document head.
bool isHidden(const std::string& tag) {
    static const char* const hidden[] = {"script", "style", "head", "noscript", "iframe", "object", "template"};
    return std::find(std::begin(hidden), std::end(hidden), tag) != std::end(hidden);
}

bool isHeading(const std::string& tag) { return tag == "h1" || tag == "h2" || tag == "h3"; }

bool startsLine(const std::string& tag) {
    static const char* const blocks[] = {"p",  "div",   "br",   "h4",   "h5",      "h6",     "li",     "ul", "ol",
                                         "tr", "table", "form", "body", "section", "header", "footer", "hr"};
    return isHeading(tag) || std::find(std::begin(blocks), std::end(blocks), tag) != std::end(blocks);
}

// The text of the page's elements, read into lines of text and links.
class PageReader {
public:
    explicit PageReader(std::vector<UIWebPageLine>& blocks) : m_blocks(blocks) {}

    void read(Dom& dom, Dom::iterator node) {
        for (Dom::sibling_iterator child = dom.begin(node); child != dom.end(node); ++child) {
            if (child->isComment()) continue;
            if (!child->isTag()) {
                m_text += child->text();
                continue;
            }
            const std::string tag = lowered(child->tagName());
            if (isHidden(tag)) continue;
            if (tag == "a") {
                link(dom, child);
                continue;
            }
            const bool line = startsLine(tag);
            if (line) endLine(isHeading(tag));
            read(dom, child);
            if (line) endLine(false);
        }
    }
    void endLine(bool headingNext) {
        const std::string text = htmlcxx::HTML::single_blank(htmlcxx::HTML::decode_entities(m_text));
        if (!text.empty()) m_blocks.push_back({text, std::string(), m_heading});
        m_text.clear();
        m_heading = headingNext;
    }

private:
    void link(Dom& dom, Dom::iterator anchor) {
        endLine(m_heading);
        std::vector<UIWebPageLine> words;
        PageReader label(words);
        label.read(dom, anchor);
        label.endLine(false);
        std::string text;
        for (const UIWebPageLine& word : words) text += (text.empty() ? "" : " ") + word.text;
        anchor->parseAttributes();
        const std::string href = htmlcxx::HTML::decode_entities(anchor->attribute("href").second);
        if (!text.empty()) m_blocks.push_back({text, href, false});
    }

    std::vector<UIWebPageLine>& m_blocks;
    std::string m_text;
    bool m_heading = false;
};

std::vector<UIWebPageLine> readPage(const std::string& html) {
    htmlcxx::HTML::ParserDom parser;
    Dom dom = parser.parseTree(html);
    std::vector<UIWebPageLine> blocks;
    PageReader reader(blocks);
    if (dom.begin() != dom.end()) reader.read(dom, dom.begin());
    reader.endLine(false);
    return blocks;
}

std::string absoluteAddress(const std::string& href, const std::string& page) {
    try {
        return htmlcxx::HTML::convert_link(href, htmlcxx::Uri(page));
    } catch (const std::exception&) {
        return href;
    }
}

}  // namespace

UIWebView::UIWebView(const CGRect& frame) : UIView(frame), liveness_(std::make_shared<char>()) {
    setBackgroundColor(UIColorRGBA{1, 1, 1, 1});
}

bool UIWebView::isKindOfClassNamed(const std::string& className) const {
    return className == "UIWebView" || UIView::isKindOfClassNamed(className);
}

bool UIWebView::opensAddress(const std::string& url) {
    try {
        const htmlcxx::Uri uri(url);
        return lowered(uri.scheme()) == "http" && uri.hostname() == "127.0.0.1";
    } catch (const std::exception&) {
        return false;
    }
}

void UIWebView::loadRequest(const std::string& url) { load(url, UIWebViewNavigationTypeOther); }

void UIWebView::load(const std::string& url, UIWebViewNavigationType type) {
    if (delegate_ && !delegate_->shouldStartLoadWithRequest(this, url, type)) return;
    loaded_.push_back(url);
    loading_ = true;
    const unsigned serial = ++serial_;
    const std::weak_ptr<char> live = liveness_;
    // Answers come on a later turn of the run loop, also a refusal: a link's button that asked
    // for the load is still at work when this returns.
    auto current = [this, live, serial] { return !live.expired() && serial == serial_; };
    if (!opensAddress(url)) {
        NSTimer::scheduledTimerWithTimeInterval(0, false, [this, current](NSTimer&) {
            if (current()) failed(kNotOpened);
        });
        return;
    }
    HTTPRequest request;
    request.post = false;
    request.url = url;
    request.completion = [this, current](const std::string& body, const HTTPRequest::Headers&) {
        if (current()) received(body);
    };
    request.failure = [this, current](const std::string& error) {
        if (current()) failed(error);
    };
    HTTPRequestService::shared().start(std::move(request));
}

void UIWebView::received(const std::string& html) {
    loading_ = false;
    show(readPage(html));
    if (delegate_) delegate_->webViewDidFinishLoad(this);
}

void UIWebView::failed(const std::string& error) {
    loading_ = false;
    show({{error == kNotOpened ? kNotOpened : kFailed, std::string(), false}});
    if (delegate_) delegate_->didFailLoadWithError(this, error);
}

void UIWebView::show(const std::vector<UIWebPageLine>& blocks) {
    clearPage();
    const CGFloat width = bounds().size.width - 2 * kMargin;
    CGFloat y = kBarHeight + kMargin;
    const std::string page = currentURL();
    for (const UIWebPageLine& block : blocks) {
        std::shared_ptr<UIFont> font = block.heading ? UIFont::boldSystemFontOfSize(18) : UIFont::systemFontOfSize(14);
        const CGFloat height = std::ceil(UIMeasureText(block.text, *font, width).height);
        if (block.href.empty()) {
            auto label = std::make_unique<UILabel>(CGRectMake(kMargin, y, width, height));
            label->setFont(font);
            label->setText(block.text);
            label->setTextColor(UIColorRGBA{0.1, 0.1, 0.1, 1});
            page_.push_back(adoptSubview(std::move(label)));
        } else {
            auto button = std::make_unique<UIButton>(CGRectMake(kMargin, y, width, height));
            button->setTitleFont(font);
            button->setTitle(block.text, UIControlStateNormal);
            button->setTitleColor(UIColorRGBA{0, 0.33, 0.8, 1}, UIControlStateNormal);
            button->setTitleColor(UIColorRGBA{0.4, 0.2, 0.6, 1}, UIControlStateHighlighted);
            button->sizeToFit();
            CGRect fitted = button->frame();
            fitted.size.width = std::min(fitted.size.width, width);
            button->setFrame(fitted);
            const std::string address = absoluteAddress(block.href, page);
            button->addTarget([this, address] { load(address, UIWebViewNavigationTypeLinkClicked); },
                              UIControlEventTouchUpInside);
            page_.push_back(adoptSubview(std::move(button)));
        }
        y += height + kMargin;
    }
}

void UIWebView::clearPage() {
    for (UIView* view : page_) releaseAdoptedSubview(view);
    page_.clear();
}

std::vector<std::string> UIWebView::shownLines() const {
    std::vector<std::string> lines;
    for (const UIView* view : page_) lines.push_back(view->accessibilityText());
    return lines;
}

void UIWebView::drawRect(CGContextRef context) {
    UIView::drawRect(context);
    const CGRect b = bounds();
    UIFillRoundedRect(context, CGRectMake(0, 0, b.size.width, kBarHeight), 0, UIColorRGBA{0.92, 0.92, 0.92, 1});
    std::shared_ptr<UIFont> font = UIFont::systemFontOfSize(11);
    if (!font || loaded_.empty()) return;
    UIDrawText(context, loaded_.back(), CGRectMake(kMargin, 4, b.size.width - 2 * kMargin, kBarHeight - 4), *font,
               UITextAlignmentLeft, UIColorRGBA{0.35, 0.35, 0.35, 1});
}
