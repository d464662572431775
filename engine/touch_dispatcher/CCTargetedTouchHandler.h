#ifndef ENGINE_TOUCH_DISPATCHER_CCTARGETEDTOUCHHANDLER_H
#define ENGINE_TOUCH_DISPATCHER_CCTARGETEDTOUCHHANDLER_H

#include "touch_dispatcher/CCTouchHandler.h"

namespace engine {

class CCSet;

// Registration of a delegate that is offered touches one at a time and may claim them.
class CCTargetedTouchHandler : public CCTouchHandler {
public:
    virtual ~CCTargetedTouchHandler();

    static CCTargetedTouchHandler* handlerWithDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);

    bool isSwallowsTouches() const;
    CCSet* getClaimedTouches() const;

private:
    CCTargetedTouchHandler();

    bool m_bSwallowsTouches;
    CCSet* m_pClaimedTouches;
};

}  // namespace engine

#endif
