#pragma once

#include <memory>
#include <string>
#include <vector>

class UIAlertView;

class UIAlertViewDelegate {
public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(UIAlertView& alertView, int buttonIndex) = 0;
};

// A modal alert. A shown alert stays among the visible alerts, which own it, until one of its
// buttons is tapped; the delegate (not retained) then hears which one. The cancel button has
// index 0, the other buttons follow.
class UIAlertView {
public:
    UIAlertView(const std::string& title, const std::string& message, UIAlertViewDelegate* delegate,
                const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles = {});

    // Puts the alert on screen.
    static UIAlertView& show(std::unique_ptr<UIAlertView> alert);
    // Alerts on screen, oldest first.
    static const std::vector<std::unique_ptr<UIAlertView>>& visibleAlerts();

    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    const std::vector<std::string>& buttonTitles() const { return buttons_; }
    UIAlertViewDelegate* delegate() const { return delegate_; }

    // What a tap on the button does: the alert leaves the screen, the delegate is told, and
    // the alert is destroyed.
    void dismissWithClickedButtonIndex(int buttonIndex);

private:
    std::string title_;
    std::string message_;
    UIAlertViewDelegate* delegate_;
    std::vector<std::string> buttons_;
};
