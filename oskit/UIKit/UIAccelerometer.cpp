#include "UIKit/UIAccelerometer.h"

UIAccelerometer& UIAccelerometer::sharedAccelerometer() {
    static UIAccelerometer accelerometer;
    return accelerometer;
}

void UIAccelerometer::deliverSample(const UIAcceleration& acceleration) {
    if (delegate_) delegate_->accelerometerDidAccelerate(this, acceleration);
}
