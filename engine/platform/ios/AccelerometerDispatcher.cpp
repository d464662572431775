#include "platform/ios/AccelerometerDispatcher.h"

#include "UIKit/UIApplication.h"

namespace engine {

AccelerometerDispatcher* AccelerometerDispatcher::sharedAccelerometerDispather() {
    static AccelerometerDispatcher dispatcher;
    return &dispatcher;
}

void AccelerometerDispatcher::addDelegate(CCAccelerometerDelegate* delegate) {
    m_pDelegate = delegate;
    UIAccelerometer::sharedAccelerometer().setDelegate(delegate ? this : nullptr);
}

void AccelerometerDispatcher::setAccelerometerInterval(float interval) {
    UIAccelerometer::sharedAccelerometer().setUpdateInterval(static_cast<double>(interval));
}

void AccelerometerDispatcher::accelerometerDidAccelerate(UIAccelerometer*, const UIAcceleration& acceleration) {
    if (!m_pDelegate) {
        return;
    }
    m_acceleration.x = acceleration.x;
    m_acceleration.y = acceleration.y;
    m_acceleration.z = acceleration.z;
    m_acceleration.timestamp = acceleration.timestamp;

    const double x = m_acceleration.x;
    const double y = m_acceleration.y;
    switch (UIApplication::sharedApplication().statusBarOrientation()) {
        case UIInterfaceOrientationPortraitUpsideDown:
            m_acceleration.x = -y;
            m_acceleration.y = -x;
            break;
        case UIInterfaceOrientationLandscapeRight:
            m_acceleration.x = -y;
            m_acceleration.y = x;
            break;
        case UIInterfaceOrientationLandscapeLeft:
            m_acceleration.x = y;
            m_acceleration.y = -x;
            break;
        default:
            break;
    }
    m_pDelegate->didAccelerate(&m_acceleration);
}

}  // namespace engine
