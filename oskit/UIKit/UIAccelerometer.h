#pragma once

class UIAccelerometer;

// One sample of the device's acceleration, in g.
struct UIAcceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

class UIAccelerometerDelegate {
public:
    virtual ~UIAccelerometerDelegate() = default;
    virtual void accelerometerDidAccelerate(UIAccelerometer* accelerometer, const UIAcceleration& acceleration) = 0;
};

// The device's accelerometer. This machine has none: samples come only from deliverSample,
// which a test calls.
class UIAccelerometer {
public:
    static UIAccelerometer& sharedAccelerometer();

    void setDelegate(UIAccelerometerDelegate* delegate) { delegate_ = delegate; }
    UIAccelerometerDelegate* delegate() const { return delegate_; }
    void setUpdateInterval(double seconds) { updateInterval_ = seconds; }
    double updateInterval() const { return updateInterval_; }

    // Hands a sample to the delegate, when there is one.
    void deliverSample(const UIAcceleration& acceleration);

private:
    UIAccelerometer() = default;

    UIAccelerometerDelegate* delegate_ = nullptr;
    double updateInterval_ = 0.1;
};
