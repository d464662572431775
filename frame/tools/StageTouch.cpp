#include "tools/StageTouch.h"

#include "CCDirector.h"
#include "platform/ios/CCAccelerometer.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;

namespace stagetouch {

void addTargeted(CCTouchDelegate* delegate, int priority) {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(delegate, priority, true);
}

void remove(CCTouchDelegate* delegate) { CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(delegate); }

void exit(CCTouchDelegate* delegate, bool touchEnabled, CCAccelerometerDelegate*, bool accelerometerEnabled) {
    if (touchEnabled) {
        remove(delegate);
    }
    if (accelerometerEnabled) {
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(nullptr);
    }
}

void transitionFinished(CCAccelerometerDelegate* accelerometer, bool accelerometerEnabled) {
    if (accelerometerEnabled) {
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(accelerometer);
    }
}

}  // namespace stagetouch
