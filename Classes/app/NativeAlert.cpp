#include "NativeAlert.h"

#include "IOSAlertProcessDelegate.h"
#include "OSAlertManager.h"

#include "UIKit/UIAlertView.h"

#include <memory>

void showNativeAlert(int id, const std::string& title, const std::string& message, const std::string& buttonTitle) {
    IOSAlertProcessDelegate* delegate = IOSAlertProcessDelegate::create(id);
    UIAlertView::show(std::make_unique<UIAlertView>(title, message, delegate, buttonTitle));
}

void onNativeAlertDismissed(int id, bool otherButton) {
    OSAlertManager::getInstance()->onAlertDismissed(id, otherButton);
}
