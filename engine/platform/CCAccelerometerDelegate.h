#ifndef ENGINE_PLATFORM_CCACCELEROMETERDELEGATE_H
#define ENGINE_PLATFORM_CCACCELEROMETERDELEGATE_H

namespace engine {

// One accelerometer sample, in g, with the system's timestamp in seconds.
class CCAcceleration {
public:
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

// The one receiver of accelerometer samples.
class CCAccelerometerDelegate {
public:
    virtual void didAccelerate(CCAcceleration* accelerationValue) = 0;

protected:
    ~CCAccelerometerDelegate() = default;
};

}  // namespace engine

#endif
