#pragma once

namespace engine {
class CCAccelerometerDelegate;
class CCTouchDelegate;
}  // namespace engine

// Touch and accelerometer registration for nodes that take touches as a layer does: a targeted,
// swallowing handler at the node's priority while it is on stage.
namespace stagetouch {

void addTargeted(engine::CCTouchDelegate* delegate, int priority);
void remove(engine::CCTouchDelegate* delegate);
void exit(engine::CCTouchDelegate* delegate, bool touchEnabled, engine::CCAccelerometerDelegate* accelerometer,
          bool accelerometerEnabled);
// Registers again when the accelerometer is wanted, after a transition.
void transitionFinished(engine::CCAccelerometerDelegate* accelerometer, bool accelerometerEnabled);

}  // namespace stagetouch
