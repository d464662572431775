#include "keypad_dispatcher/CCKeypadHandler.h"

#include "keypad_dispatcher/CCKeypadDelegate.h"

namespace engine {

CCKeypadHandler::CCKeypadHandler() : m_pDelegate(nullptr) {}

CCKeypadHandler::~CCKeypadHandler() {
    if (CCObject* object = dynamic_cast<CCObject*>(m_pDelegate)) {
        object->release();
    }
}

CCKeypadHandler* CCKeypadHandler::handlerWithDelegate(CCKeypadDelegate* delegate) {
    CCKeypadHandler* handler = new CCKeypadHandler();
    if (!handler->initWithDelegate(delegate)) {
        handler->release();
        return nullptr;
    }
    handler->autorelease();
    return handler;
}

bool CCKeypadHandler::initWithDelegate(CCKeypadDelegate* delegate) {
    m_pDelegate = delegate;
    if (CCObject* object = dynamic_cast<CCObject*>(delegate)) {
        object->retain();
    }
    return true;
}

CCKeypadDelegate* CCKeypadHandler::getDelegate() const { return m_pDelegate; }

}  // namespace engine
