#include "UIKit/UIDevice.h"

#include "Foundation/NSNotificationCenter.h"

const char* const UIDeviceOrientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";

UIDevice& UIDevice::currentDevice() {
    static UIDevice device;
    return device;
}

void UIDevice::setOrientation(UIDeviceOrientation orientation) {
    orientation_ = orientation;
    if (generating_ > 0) {
        NSNotificationCenter::defaultCenter().postNotification(
            NSNotification(UIDeviceOrientationDidChangeNotification, this));
    }
}
