#ifndef ENGINE_TOUCH_DISPATCHER_EGLTOUCHDELEGATE_H
#define ENGINE_TOUCH_DISPATCHER_EGLTOUCHDELEGATE_H

namespace engine {

class CCSet;
class CCEvent;

// What the GL view hands its touch sets to.
class EGLTouchDelegate {
public:
    virtual void touchesBegan(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesMoved(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesEnded(CCSet* touches, CCEvent* event) = 0;
    virtual void touchesCancelled(CCSet* touches, CCEvent* event) = 0;
    virtual ~EGLTouchDelegate() {}
};

}  // namespace engine

#endif
