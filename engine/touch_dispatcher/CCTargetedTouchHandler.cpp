#include "touch_dispatcher/CCTargetedTouchHandler.h"

#include "cocoa/CCSet.h"

namespace engine {

CCTargetedTouchHandler::CCTargetedTouchHandler() : m_bSwallowsTouches(false), m_pClaimedTouches(nullptr) {}

CCTargetedTouchHandler::~CCTargetedTouchHandler() {
    if (m_pClaimedTouches) {
        m_pClaimedTouches->release();
    }
}

CCTargetedTouchHandler* CCTargetedTouchHandler::handlerWithDelegate(CCTouchDelegate* delegate, int priority,
                                                                    bool swallowsTouches) {
    CCTargetedTouchHandler* handler = new CCTargetedTouchHandler();
    handler->initWithDelegate(delegate, priority);
    handler->m_pClaimedTouches = new CCSet();
    handler->m_bSwallowsTouches = swallowsTouches;
    handler->autorelease();
    return handler;
}

bool CCTargetedTouchHandler::isSwallowsTouches() const { return m_bSwallowsTouches; }
CCSet* CCTargetedTouchHandler::getClaimedTouches() const { return m_pClaimedTouches; }

}  // namespace engine
