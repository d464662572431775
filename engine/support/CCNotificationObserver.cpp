#include "support/CCNotificationObserver.h"

namespace engine {

CCNotificationObserver::CCNotificationObserver(CCObject* pTarget, SEL_CallFuncO selector, const char* pszName,
                                               CCObject* pObject)
    : m_pTarget(pTarget), m_pSelector(selector), m_sName(pszName ? pszName : ""), m_pObject(pObject), m_nHandler(0) {}

void CCNotificationObserver::performSelector(CCObject* pObject) {
    if (!m_pTarget) {
        return;
    }
    (m_pTarget->*m_pSelector)(pObject ? pObject : m_pObject);
}

CCObject* CCNotificationObserver::getTarget() { return m_pTarget; }

SEL_CallFuncO CCNotificationObserver::getSelector() { return m_pSelector; }

const char* CCNotificationObserver::getName() { return m_sName.c_str(); }

CCObject* CCNotificationObserver::getObject() { return m_pObject; }

int CCNotificationObserver::getHandler() { return m_nHandler; }

void CCNotificationObserver::setHandler(int nHandler) { m_nHandler = nHandler; }

}  // namespace engine
