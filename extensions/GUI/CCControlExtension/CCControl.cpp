#include "GUI/CCControlExtension/CCControl.h"

#include "CCDirector.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

namespace engine {
namespace extension {

CCControl::CCControl()
    : m_bIsOpacityModifyRGB(false),
      m_eState(CCControlStateNormal),
      m_bEnabled(false),
      m_bSelected(false),
      m_bHighlighted(false),
      m_pDispatchTable(nullptr) {}

CCControl::~CCControl() {
    if (m_pDispatchTable) {
        m_pDispatchTable->release();
    }
}

bool CCControl::init() {
    if (!CCLayer::init()) {
        return false;
    }
    m_eState = CCControlStateNormal;
    setEnabled(true);
    setSelected(false);
    setHighlighted(false);
    setTouchPriority(1);
    m_pDispatchTable = new CCDictionary();
    return true;
}

void CCControl::onEnter() { CCLayer::onEnter(); }

void CCControl::onExit() { CCLayer::onExit(); }

void CCControl::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void CCControl::setOpacityModifyRGB(bool opacityModifyRGB) {
    m_bIsOpacityModifyRGB = opacityModifyRGB;
    CCObject* child;
    CCARRAY_FOREACH(getChildren(), child) {
        if (CCRGBAProtocol* rgba = dynamic_cast<CCRGBAProtocol*>(child)) {
            rgba->setOpacityModifyRGB(opacityModifyRGB);
        }
    }
}

bool CCControl::isOpacityModifyRGB() { return m_bIsOpacityModifyRGB; }

void CCControl::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    m_eState = enabled ? CCControlStateNormal : CCControlStateDisabled;
    needsLayout();
}

bool CCControl::isEnabled() { return m_bEnabled; }

void CCControl::setSelected(bool selected) {
    m_bSelected = selected;
    needsLayout();
}

bool CCControl::isSelected() { return m_bSelected; }

void CCControl::setHighlighted(bool highlighted) {
    m_bHighlighted = highlighted;
    needsLayout();
}

bool CCControl::isHighlighted() { return m_bHighlighted; }

void CCControl::needsLayout() {}

void CCControl::sendActionsForControlEvents(CCControlEvent controlEvents) {
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if ((controlEvents & (1u << i)) == 0) {
            continue;
        }
        CCArray* invocationList = invocationListForEvent(1u << i);
        CCObject* obj;
        CCARRAY_FOREACH(invocationList, obj) { static_cast<CCInvocation*>(obj)->invoke(this); }
    }
}

void CCControl::addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                    CCControlEvent controlEvents) {
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if (controlEvents & (1u << i)) {
            addTargetWithActionForControlEvent(target, action, 1u << i);
        }
    }
}

void CCControl::addTargetWithActionForControlEvent(CCObject* target, SEL_CCControlHandler action,
                                                   CCControlEvent controlEvent) {
    invocationListForEvent(controlEvent)->addObject(CCInvocation::create(target, action, controlEvent));
}

void CCControl::removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                       CCControlEvent controlEvents) {
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if (controlEvents & (1u << i)) {
            removeTargetWithActionForControlEvent(target, action, 1u << i);
        }
    }
}

void CCControl::removeTargetWithActionForControlEvent(CCObject* target, SEL_CCControlHandler action,
                                                      CCControlEvent controlEvent) {
    CCArray* eventInvocationList = invocationListForEvent(controlEvent);
    if (!target && !action) {
        eventInvocationList->removeAllObjects();
        return;
    }
    for (unsigned int i = eventInvocationList->count(); i > 0; --i) {
        CCInvocation* invocation = static_cast<CCInvocation*>(eventInvocationList->objectAtIndex(i - 1));
        const bool targetMatches = !target || invocation->getTarget() == target;
        const bool actionMatches = !action || invocation->getAction() == action;
        if (targetMatches && actionMatches) {
            eventInvocationList->removeObjectAtIndex(i - 1);
        }
    }
}

CCArray* CCControl::invocationListForEvent(CCControlEvent controlEvent) {
    CCArray* invocationList = static_cast<CCArray*>(m_pDispatchTable->objectForKey(static_cast<int>(controlEvent)));
    if (!invocationList) {
        invocationList = CCArray::createWithCapacity(1);
        m_pDispatchTable->setObject(invocationList, static_cast<int>(controlEvent));
    }
    return invocationList;
}

CCPoint CCControl::getTouchLocation(CCTouch* touch) { return convertToNodeSpace(touch->getLocation()); }

bool CCControl::isTouchInside(CCTouch* touch) {
    const CCPoint touchLocation = getParent()->convertToNodeSpace(touch->getLocation());
    return boundingBox().containsPoint(touchLocation);
}

bool CCControl::hasVisibleParents() {
    for (CCNode* parent = getParent(); parent; parent = parent->getParent()) {
        if (!parent->isVisible()) {
            return false;
        }
    }
    return true;
}

}  // namespace extension
}  // namespace engine
