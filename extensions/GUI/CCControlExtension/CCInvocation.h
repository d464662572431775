#ifndef EXTENSIONS_GUI_CCCONTROLEXTENSION_CCINVOCATION_H
#define EXTENSIONS_GUI_CCCONTROLEXTENSION_CCINVOCATION_H

#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

typedef unsigned int CCControlEvent;

typedef void (CCObject::*SEL_CCControlHandler)(CCObject*, CCControlEvent);

#define cccontrol_selector(_SELECTOR) static_cast<engine::extension::SEL_CCControlHandler>(&_SELECTOR)

// One subscription to a control event: a target and the member function to call on it.
class CCInvocation : public CCObject {
public:
    static CCInvocation* create(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent);
    CCInvocation(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent);

    void invoke(CCObject* sender);

    virtual SEL_CCControlHandler getAction() { return m_action; }
    virtual CCObject* getTarget() { return m_target; }
    virtual CCControlEvent getControlEvent() { return m_controlEvent; }

private:
    SEL_CCControlHandler m_action;
    CCObject* m_target;
    CCControlEvent m_controlEvent;
};

}  // namespace extension
}  // namespace engine

#endif
