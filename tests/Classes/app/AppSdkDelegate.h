#pragma once

#include "PlatformSDKDelegate.h"
#include "SDKController.h"

// The app's results delegate registers with the SDK controller once a process and is not asked
// again: a test that puts a delegate of its own in gives the controller back to the app's.
inline void giveSdkControllerBackToTheApp() {
    PlatformSDKDelegate* app = PlatformSDKDelegate::getInstance();
    SDKController::getInstance()->setDelegate(app->isRegistered() ? app : nullptr);
}
