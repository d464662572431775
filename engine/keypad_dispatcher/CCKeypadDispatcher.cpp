#include "keypad_dispatcher/CCKeypadDispatcher.h"

#include "cocoa/CCArray.h"
#include "keypad_dispatcher/CCKeypadHandler.h"

namespace engine {

CCKeypadDispatcher::CCKeypadDispatcher() : m_pDelegates(new CCArray()) {}

CCKeypadDispatcher::~CCKeypadDispatcher() { m_pDelegates->release(); }

void CCKeypadDispatcher::addDelegate(CCKeypadDelegate* delegate) {
    if (delegate) {
        forceAddDelegate(delegate);
    }
}

void CCKeypadDispatcher::removeDelegate(CCKeypadDelegate* delegate) {
    if (delegate) {
        forceRemoveDelegate(delegate);
    }
}

void CCKeypadDispatcher::forceAddDelegate(CCKeypadDelegate* delegate) {
    if (CCKeypadHandler* handler = CCKeypadHandler::handlerWithDelegate(delegate)) {
        m_pDelegates->addObject(handler);
    }
}

void CCKeypadDispatcher::forceRemoveDelegate(CCKeypadDelegate* delegate) {
    CCObject* object = nullptr;
    CCARRAY_FOREACH(m_pDelegates, object) {
        CCKeypadHandler* handler = static_cast<CCKeypadHandler*>(object);
        if (handler->getDelegate() == delegate) {
            m_pDelegates->removeObject(handler);
            return;
        }
    }
}

CCArray* CCKeypadDispatcher::getDelegates() const { return m_pDelegates; }

}  // namespace engine
