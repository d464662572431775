#ifndef ENGINE_SUPPORT_CCNOTIFICATIONCENTER_H
#define ENGINE_SUPPORT_CCNOTIFICATIONCENTER_H

#include "cocoa/CCArray.h"
#include "support/CCNotificationObserver.h"

namespace engine {

// Delivers named notifications synchronously to the registered observers.
class CCNotificationCenter : public CCObject {
public:
    CCNotificationCenter();
    CCNotificationCenter(const CCNotificationCenter&) = delete;
    CCNotificationCenter& operator=(const CCNotificationCenter&) = delete;
    virtual ~CCNotificationCenter();

    static CCNotificationCenter* sharedNotificationCenter();
    static void purgeNotificationCenter();

    void addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* obj);
    void removeObserver(CCObject* target, const char* name);
    int removeAllObservers(CCObject* target);
    void postNotification(const char* name);
    void postNotification(const char* name, CCObject* object);

    bool observerExisted(CCObject* target, const char* name);
    int getScriptHandler() const { return m_scriptHandler; }

private:
    CCArray* m_observers;
    int m_scriptHandler;
};

}  // namespace engine

#endif
