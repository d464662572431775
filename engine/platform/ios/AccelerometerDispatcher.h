#ifndef ENGINE_PLATFORM_IOS_ACCELEROMETERDISPATCHER_H
#define ENGINE_PLATFORM_IOS_ACCELEROMETERDISPATCHER_H

#include "UIKit/UIAccelerometer.h"
#include "platform/CCAccelerometerDelegate.h"

namespace engine {

// Receives the system accelerometer's samples and hands them, turned to the interface
// orientation, to the one engine delegate.
class AccelerometerDispatcher : public UIAccelerometerDelegate {
public:
    static AccelerometerDispatcher* sharedAccelerometerDispather();

    void addDelegate(CCAccelerometerDelegate* delegate);
    void setAccelerometerInterval(float interval);
    CCAccelerometerDelegate* delegate_() const { return m_pDelegate; }
    const CCAcceleration* acceleration_() const { return &m_acceleration; }

    void accelerometerDidAccelerate(UIAccelerometer* accelerometer, const UIAcceleration& acceleration) override;

private:
    AccelerometerDispatcher() = default;

    CCAccelerometerDelegate* m_pDelegate = nullptr;
    CCAcceleration m_acceleration;
};

}  // namespace engine

#endif
