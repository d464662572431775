#include "UIKit/UIAlertView.h"

namespace {

std::vector<std::unique_ptr<UIAlertView>>& onScreen() {
    static std::vector<std::unique_ptr<UIAlertView>> alerts;
    return alerts;
}

}  // namespace

UIAlertView::UIAlertView(const std::string& title, const std::string& message, UIAlertViewDelegate* delegate,
                         const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles)
    : title_(title), message_(message), delegate_(delegate) {
    buttons_.push_back(cancelButtonTitle);
    buttons_.insert(buttons_.end(), otherButtonTitles.begin(), otherButtonTitles.end());
}

UIAlertView& UIAlertView::show(std::unique_ptr<UIAlertView> alert) {
    onScreen().push_back(std::move(alert));
    return *onScreen().back();
}

const std::vector<std::unique_ptr<UIAlertView>>& UIAlertView::visibleAlerts() { return onScreen(); }

void UIAlertView::dismissWithClickedButtonIndex(int buttonIndex) {
    for (auto it = onScreen().begin(); it != onScreen().end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<UIAlertView> self = std::move(*it);
            onScreen().erase(it);
            if (delegate_) delegate_->alertViewClickedButtonAtIndex(*self, buttonIndex);
            return;
        }
    }
}
