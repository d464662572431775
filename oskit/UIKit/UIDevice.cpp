#include "UIKit/UIDevice.h"

#include <unistd.h>

#include "Foundation/NSNotificationCenter.h"

const char* const UIDeviceOrientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";

UIDevice& UIDevice::currentDevice() {
    static UIDevice device;
    return device;
}

std::string UIDevice::name() const {
    char host[256] = {};
    if (::gethostname(host, sizeof(host) - 1) != 0 || host[0] == '\0') return "iPhone";
    return host;
}

void UIDevice::setOrientation(UIDeviceOrientation orientation) {
    orientation_ = orientation;
    if (generating_ > 0) {
        NSNotificationCenter::defaultCenter().postNotification(
            NSNotification(UIDeviceOrientationDidChangeNotification, this));
    }
}
