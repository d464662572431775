#include "NativeAlert.h"

#include "IOSAlertProcessDelegate.h"
#include "OSAlertManager.h"

#include "UIKit/UIAlertView.h"

#include <memory>
#include <vector>

void showNativeAlert(int id, const std::string& title, const std::string& message, const std::string& buttonTitle,
                     const std::string& otherTitle) {
    IOSAlertProcessDelegate* delegate = IOSAlertProcessDelegate::create(id);
    std::vector<std::string> others;
    if (!otherTitle.empty()) others.push_back(otherTitle);
    UIAlertView::show(std::make_unique<UIAlertView>(title, message, delegate, buttonTitle, others));
}

void onNativeAlertDismissed(int id, bool otherButton) {
    OSAlertManager::getInstance()->onAlertDismissed(id, otherButton);
}
