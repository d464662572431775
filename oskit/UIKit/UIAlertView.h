#pragma once

#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIView.h"

class UIAlertView;

class UIAlertViewDelegate {
public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(UIAlertView& alertView, int buttonIndex) = 0;
};

// A modal alert. A shown alert stays among the visible alerts, which own it, until one of its
// buttons is tapped; the delegate (not retained) then hears which one. The cancel button has
// index 0, the other buttons follow. On screen it covers the whole screen, dims what is under
// it and shows a box with the title, the message and the buttons; it takes every touch while it
// is the topmost alert. The box always fits on the screen with its buttons: a title or message
// too long for it is cut at the last line that fits.
class UIAlertView : public UIView {
public:
    UIAlertView(const std::string& title, const std::string& message, UIAlertViewDelegate* delegate,
                const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles = {});

    bool isKindOfClassNamed(const std::string& className) const override;

    // Puts the alert on screen.
    static UIAlertView& show(std::unique_ptr<UIAlertView> alert);
    // Alerts on screen, oldest first.
    static const std::vector<std::unique_ptr<UIAlertView>>& visibleAlerts();
    // The newest alert on screen, which is the one shown and touched; null when none is.
    static UIAlertView* topmostAlert();
    // Takes every alert off the screen without telling their delegates: the app that showed them
    // has ended.
    static void removeAll();

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::vector<std::string>& buttonTitles() const { return buttons_; }
    UIAlertViewDelegate* delegate() const { return delegate_; }

    // What a tap on the button does: the alert leaves the screen, the delegate is told, and
    // the alert is destroyed.
    void dismissWithClickedButtonIndex(int buttonIndex);

    // Layout in the alert's coordinates (the screen's points): the box and each button.
    CGRect boxFrame() const;
    CGRect buttonFrame(int buttonIndex) const;

    void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
    void drawRect(CGContextRef context) override;
    bool drawsContent() const override { return true; }
    std::string accessibilityText() const override { return title_; }

private:
    // The heights the title and the message are shown at.
    struct TextHeights {
        CGFloat title = 0;
        CGFloat message = 0;
    };
    // Worked out again only when the screen's height changes: every frame draws the alert.
    TextHeights textHeights() const;
    TextHeights layOutTexts() const;
    // Both, with the gap between them.
    CGFloat textHeight() const;
    CGFloat buttonRows() const { return buttonsSideBySide() ? 1 : CGFloat(buttons_.size()); }
    bool buttonsSideBySide() const { return buttons_.size() <= 2; }

    std::string title_;
    std::string message_;
    UIAlertViewDelegate* delegate_;
    std::vector<std::string> buttons_;
    mutable CGFloat heightsFor_ = -1;
    mutable TextHeights heights_;
};
