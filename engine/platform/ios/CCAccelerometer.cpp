#include "platform/ios/CCAccelerometer.h"

#include "platform/ios/AccelerometerDispatcher.h"

namespace engine {

void CCAccelerometer::setDelegate(CCAccelerometerDelegate* delegate) {
    AccelerometerDispatcher::sharedAccelerometerDispather()->addDelegate(delegate);
}

void CCAccelerometer::setAccelerometerInterval(float interval) {
    AccelerometerDispatcher::sharedAccelerometerDispather()->setAccelerometerInterval(interval);
}

}  // namespace engine
