#include "support/CCNotificationCenter.h"

#include <cstring>

#include "script_support/CCScriptSupport.h"

namespace engine {

namespace {

CCNotificationCenter* s_sharedNotifCenter = nullptr;

bool sameName(CCNotificationObserver* pObserver, const char* name) { return strcmp(pObserver->getName(), name) == 0; }

}  // namespace

CCNotificationCenter::CCNotificationCenter() : m_observers(CCArray::createWithCapacity(3)), m_scriptHandler(0) {
    m_observers->retain();
}

CCNotificationCenter::~CCNotificationCenter() { m_observers->release(); }

CCNotificationCenter* CCNotificationCenter::sharedNotificationCenter() {
    if (!s_sharedNotifCenter) {
        s_sharedNotifCenter = new CCNotificationCenter();
    }
    return s_sharedNotifCenter;
}

void CCNotificationCenter::purgeNotificationCenter() { CC_SAFE_RELEASE_NULL(s_sharedNotifCenter); }

bool CCNotificationCenter::observerExisted(CCObject* target, const char* name) {
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(m_observers, pObj) {
        CCNotificationObserver* pObserver = static_cast<CCNotificationObserver*>(pObj);
        if (sameName(pObserver, name) && pObserver->getTarget() == target) {
            return true;
        }
    }
    return false;
}

void CCNotificationCenter::addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* obj) {
    if (observerExisted(target, name)) {
        return;
    }
    CCNotificationObserver* pObserver = new CCNotificationObserver(target, selector, name, obj);
    pObserver->autorelease();
    m_observers->addObject(pObserver);
}

void CCNotificationCenter::removeObserver(CCObject* target, const char* name) {
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(m_observers, pObj) {
        CCNotificationObserver* pObserver = static_cast<CCNotificationObserver*>(pObj);
        if (sameName(pObserver, name) && pObserver->getTarget() == target) {
            m_observers->removeObject(pObserver);
            return;
        }
    }
}

int CCNotificationCenter::removeAllObservers(CCObject* target) {
    CCArray* pToRemove = CCArray::create();
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(m_observers, pObj) {
        if (static_cast<CCNotificationObserver*>(pObj)->getTarget() == target) {
            pToRemove->addObject(pObj);
        }
    }
    m_observers->removeObjectsInArray(pToRemove);
    return static_cast<int>(pToRemove->count());
}

void CCNotificationCenter::postNotification(const char* name) { postNotification(name, nullptr); }

void CCNotificationCenter::postNotification(const char* name, CCObject* object) {
    CCArray* pObserversCopy = CCArray::createWithCapacity(m_observers->count());
    pObserversCopy->addObjectsFromArray(m_observers);
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pObserversCopy, pObj) {
        CCNotificationObserver* pObserver = static_cast<CCNotificationObserver*>(pObj);
        // An observer removed by an earlier callback of this delivery is skipped: its target may be gone.
        if (!sameName(pObserver, name) || !m_observers->containsObject(pObserver)) {
            continue;
        }
        if (pObserver->getObject() != object && pObserver->getObject() && object) {
            continue;
        }
        if (pObserver->getHandler() != 0) {
            CCScriptEngine* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
            if (pEngine) {
                pEngine->runNotificationEvent(this, name);
            }
        } else {
            pObserver->performSelector(object);
        }
    }
}

}  // namespace engine
