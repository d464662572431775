#include "touch_dispatcher/CCTouchHandler.h"

#include "touch_dispatcher/CCTouchDelegateProtocol.h"

namespace engine {

namespace {

CCObject* asObject(CCTouchDelegate* delegate) { return dynamic_cast<CCObject*>(delegate); }

}  // namespace

CCTouchHandler::CCTouchHandler() : m_pDelegate(nullptr), m_nPriority(0), m_nEnabledSelectors(0) {}

CCTouchHandler::~CCTouchHandler() {
    if (CCObject* object = asObject(m_pDelegate)) {
        object->release();
    }
}

bool CCTouchHandler::initWithDelegate(CCTouchDelegate* delegate, int priority) {
    m_pDelegate = delegate;
    if (CCObject* object = asObject(delegate)) {
        object->retain();
    }
    m_nPriority = priority;
    m_nEnabledSelectors = 0;
    return true;
}

CCTouchDelegate* CCTouchHandler::getDelegate() const { return m_pDelegate; }
int CCTouchHandler::getPriority() const { return m_nPriority; }

}  // namespace engine
