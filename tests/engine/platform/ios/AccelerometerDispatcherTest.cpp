#include <gtest/gtest.h>

#include "UIKit/UIAccelerometer.h"
#include "UIKit/UIApplication.h"
#include "platform/CCAccelerometerDelegate.h"
#include "platform/ios/CCAccelerometer.h"

using namespace engine;

namespace {

class Recorder : public CCAccelerometerDelegate {
public:
    void didAccelerate(CCAcceleration* value) override {
        last = *value;
        ++samples;
    }
    CCAcceleration last;
    int samples = 0;
};

class AccelerometerDispatcherTest : public ::testing::Test {
protected:
    void TearDown() override {
        accelerometer.setDelegate(nullptr);
        UIApplication::sharedApplication().setStatusBarOrientation(UIInterfaceOrientationPortrait);
    }
    void sample(double x, double y, double z) {
        UIAcceleration value;
        value.x = x;
        value.y = y;
        value.z = z;
        value.timestamp = 7.5;
        UIAccelerometer::sharedAccelerometer().deliverSample(value);
    }

    CCAccelerometer accelerometer;
};

TEST_F(AccelerometerDispatcherTest, SamplesAreTurnedToTheInterfaceOrientation) {
    struct Case {
        UIInterfaceOrientation orientation;
        double x, y;
    };
    const Case cases[] = {
        {UIInterfaceOrientationPortrait, 0.1, 0.2},
        {UIInterfaceOrientationPortraitUpsideDown, -0.2, -0.1},
        {UIInterfaceOrientationLandscapeRight, -0.2, 0.1},
        {UIInterfaceOrientationLandscapeLeft, 0.2, -0.1},
    };
    Recorder recorder;
    accelerometer.setDelegate(&recorder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        UIApplication::sharedApplication().setStatusBarOrientation(c.orientation);
        sample(0.1, 0.2, 0.9);
        EXPECT_DOUBLE_EQ(recorder.last.x, c.x);
        EXPECT_DOUBLE_EQ(recorder.last.y, c.y);
        EXPECT_DOUBLE_EQ(recorder.last.z, 0.9);
        EXPECT_DOUBLE_EQ(recorder.last.timestamp, 7.5);
    }
}

TEST_F(AccelerometerDispatcherTest, OneDelegateAtATimeAndNullStopsSamples) {
    Recorder first;
    Recorder second;
    accelerometer.setDelegate(&first);
    accelerometer.setDelegate(&second);
    sample(0, 0, 1);
    EXPECT_EQ(first.samples, 0);
    EXPECT_EQ(second.samples, 1);

    accelerometer.setAccelerometerInterval(0.5f);
    EXPECT_DOUBLE_EQ(UIAccelerometer::sharedAccelerometer().updateInterval(), 0.5);

    accelerometer.setDelegate(nullptr);
    EXPECT_EQ(UIAccelerometer::sharedAccelerometer().delegate(), nullptr);
    sample(0, 0, 1);
    EXPECT_EQ(second.samples, 1);
}

}  // namespace
