#ifndef ENGINE_TOUCH_DISPATCHER_CCTOUCHDELEGATEPROTOCOL_H
#define ENGINE_TOUCH_DISPATCHER_CCTOUCHDELEGATEPROTOCOL_H

namespace engine {

class CCTouch;
class CCEvent;
class CCSet;

// Receiver of touches: one at a time (targeted) or as sets (standard).
class CCTouchDelegate {
public:
    virtual ~CCTouchDelegate() {}

    virtual bool ccTouchBegan(CCTouch*, CCEvent*) { return false; }
    virtual void ccTouchMoved(CCTouch*, CCEvent*) {}
    virtual void ccTouchEnded(CCTouch*, CCEvent*) {}
    virtual void ccTouchCancelled(CCTouch*, CCEvent*) {}

    virtual void ccTouchesBegan(CCSet*, CCEvent*) {}
    virtual void ccTouchesMoved(CCSet*, CCEvent*) {}
    virtual void ccTouchesEnded(CCSet*, CCEvent*) {}
    virtual void ccTouchesCancelled(CCSet*, CCEvent*) {}
};

}  // namespace engine

#endif
