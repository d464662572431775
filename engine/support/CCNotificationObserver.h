#ifndef ENGINE_SUPPORT_CCNOTIFICATIONOBSERVER_H
#define ENGINE_SUPPORT_CCNOTIFICATIONOBSERVER_H

#include <string>

#include "cocoa/CCObject.h"

namespace engine {

// One registration: a target's member function for a notification name, with an optional object filter.
class CCNotificationObserver : public CCObject {
public:
    CCNotificationObserver(CCObject* pTarget, SEL_CallFuncO selector, const char* pszName, CCObject* pObject);

    void performSelector(CCObject* pObject);

    virtual CCObject* getTarget();
    virtual SEL_CallFuncO getSelector();
    virtual const char* getName();
    virtual CCObject* getObject();
    virtual int getHandler();
    virtual void setHandler(int nHandler);

private:
    CCObject* m_pTarget;
    SEL_CallFuncO m_pSelector;
    std::string m_sName;
    CCObject* m_pObject;
    int m_nHandler;
};

}  // namespace engine

#endif
