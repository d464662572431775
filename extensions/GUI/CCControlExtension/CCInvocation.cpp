#include "GUI/CCControlExtension/CCInvocation.h"

namespace engine {
namespace extension {

CCInvocation* CCInvocation::create(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent) {
    CCInvocation* invocation = new CCInvocation(target, action, controlEvent);
    invocation->autorelease();
    return invocation;
}

CCInvocation::CCInvocation(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent)
    : m_action(action), m_target(target), m_controlEvent(controlEvent) {}

void CCInvocation::invoke(CCObject* sender) {
    if (m_target && m_action) {
        (m_target->*m_action)(sender, m_controlEvent);
    }
}

}  // namespace extension
}  // namespace engine
