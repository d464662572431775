#pragma once

#include <string>
#include <vector>

#include "UIKit/UIView.h"

// A web page view. Here it loads nothing: it records the addresses it is asked to load and shows
// the last one, so that tests and a person at the window see which page would be open.
class UIWebView : public UIView {
public:
    explicit UIWebView(const CGRect& frame);

    bool isKindOfClassNamed(const std::string& className) const override;

    void loadRequest(const std::string& url);
    const std::vector<std::string>& loadedURLs() const { return loaded_; }
    std::string currentURL() const { return loaded_.empty() ? std::string() : loaded_.back(); }

    void drawRect(CGContextRef context) override;
    bool drawsContent() const override { return true; }
    std::string accessibilityText() const override { return currentURL(); }

private:
    std::vector<std::string> loaded_;
};
