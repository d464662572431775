#pragma once

#include "UIKit/UIView.h"

class TulmButton;
class UIWebView;

// The Mo9 payment's container over the whole screen: its web page with a cancel button and a
// button the player presses once paid.
class Mo9PayView : public UIView {
public:
    // initWithFrame.
    Mo9PayView(const CGRect& frame, bool isLandspace);

    TulmButton* backButton() const { return m_backButton; }
    TulmButton* doneButton() const { return m_doneButton; }
    UIWebView* myWebView() const { return m_webView; }

private:
    TulmButton* m_backButton = nullptr;
    TulmButton* m_doneButton = nullptr;
    UIWebView* m_webView = nullptr;
};
