#ifndef ENGINE_TOUCH_DISPATCHER_CCSTANDARDTOUCHHANDLER_H
#define ENGINE_TOUCH_DISPATCHER_CCSTANDARDTOUCHHANDLER_H

#include "touch_dispatcher/CCTouchHandler.h"

namespace engine {

// Registration of a delegate that receives all touches of an event as one set.
class CCStandardTouchHandler : public CCTouchHandler {
public:
    static CCStandardTouchHandler* handlerWithDelegate(CCTouchDelegate* delegate, int priority);
};

}  // namespace engine

#endif
