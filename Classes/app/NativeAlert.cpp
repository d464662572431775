#include "NativeAlert.h"

#include "IOSAlertProcessDelegate.h"

#include "UIKit/UIAlertView.h"

#include <memory>
#include <vector>

void showNativeAlert(int id, const std::string& title, const std::string& message, const std::string& buttonTitle,
                     const std::string& otherTitle, NativeAlertDismissed onDismissed) {
    IOSAlertProcessDelegate* delegate = IOSAlertProcessDelegate::create(id, onDismissed);
    std::vector<std::string> others;
    if (!otherTitle.empty()) others.push_back(otherTitle);
    UIAlertView::show(std::make_unique<UIAlertView>(title, message, delegate, buttonTitle, others));
}
