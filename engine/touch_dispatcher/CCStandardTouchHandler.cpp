#include "touch_dispatcher/CCStandardTouchHandler.h"

namespace engine {

CCStandardTouchHandler* CCStandardTouchHandler::handlerWithDelegate(CCTouchDelegate* delegate, int priority) {
    CCStandardTouchHandler* handler = new CCStandardTouchHandler();
    handler->initWithDelegate(delegate, priority);
    handler->autorelease();
    return handler;
}

}  // namespace engine
