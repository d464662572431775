#include "platform/ios/AccelerometerDispatcher.h"

namespace engine {

AccelerometerDispatcher* AccelerometerDispatcher::sharedAccelerometerDispather()
{
    static AccelerometerDispatcher dispatcher;
    return &dispatcher;
}

void AccelerometerDispatcher::addDelegate(CCAccelerometerDelegate* delegate)
{
    m_pDelegate = delegate;
    UIAccelerometer::sharedAccelerometer().setDelegate(delegate ? this : nullptr);
}

void AccelerometerDispatcher::setAccelerometerInterval(float interval)
{
    UIAccelerometer::sharedAccelerometer().setUpdateInterval(static_cast<double>(interval));
}

void AccelerometerDispatcher::accelerometerDidAccelerate(UIAccelerometer*,
                                                         const UIAcceleration& acceleration)
{
    if (!m_pDelegate) {
        return;
    }
    m_acceleration.x = acceleration.x;
    m_acceleration.y = acceleration.y;
    m_acceleration.z = acceleration.z;
    m_acceleration.timestamp = acceleration.timestamp;

    m_pDelegate->didAccelerate(&m_acceleration);
}

} // namespace engine
