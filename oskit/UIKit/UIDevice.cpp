#include "UIKit/UIDevice.h"

#include <unistd.h>

#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSTimer.h"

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

void UIDevice::beginGeneratingDeviceOrientationNotifications() {
    if (generating_++ > 0) return;
    const unsigned long before = changesPosted_;
    NSTimer::scheduledTimerWithTimeInterval(0, false, [this, before](NSTimer&) {
        if (generating_ > 0 && changesPosted_ == before) setOrientation(orientation_);
    });
}

void UIDevice::setOrientation(UIDeviceOrientation orientation) {
    orientation_ = orientation;
    if (generating_ > 0) {
        ++changesPosted_;
        NSNotificationCenter::defaultCenter().postNotification(
            NSNotification(UIDeviceOrientationDidChangeNotification, this));
    }
}
