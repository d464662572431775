#ifndef ENGINE_PLATFORM_IOS_CCACCELEROMETER_H
#define ENGINE_PLATFORM_IOS_CCACCELEROMETER_H

namespace engine {

class CCAccelerometerDelegate;

// The engine's face of the device accelerometer.
class CCAccelerometer {
public:
    void setDelegate(CCAccelerometerDelegate* delegate);
    void setAccelerometerInterval(float interval);
};

}  // namespace engine

#endif
