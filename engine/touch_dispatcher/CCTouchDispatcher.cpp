#include "touch_dispatcher/CCTouchDispatcher.h"

#include "cocoa/CCArray.h"
#include "cocoa/CCSet.h"
#include "touch_dispatcher/CCStandardTouchHandler.h"
#include "touch_dispatcher/CCTargetedTouchHandler.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"

namespace engine {

CCTouchDispatcher::CCTouchDispatcher()
    : m_pTargetedHandlers(nullptr),
      m_pStandardHandlers(nullptr),
      m_bLocked(false),
      m_bToAdd(false),
      m_bToRemove(false),
      m_pHandlersToAdd(nullptr),
      m_pHandlersToRemove(nullptr),
      m_bToQuit(false),
      m_bDispatchEvents(false),
      m_sHandlerHelperData{CCTOUCHBEGAN, CCTOUCHMOVED, CCTOUCHENDED, CCTOUCHCANCELLED} {}

CCTouchDispatcher::~CCTouchDispatcher() {
    if (m_pTargetedHandlers) {
        m_pTargetedHandlers->release();
    }
    if (m_pStandardHandlers) {
        m_pStandardHandlers->release();
    }
    if (m_pHandlersToAdd) {
        m_pHandlersToAdd->release();
    }
    ccCArrayFree(m_pHandlersToRemove);
}

bool CCTouchDispatcher::init() {
    m_bDispatchEvents = true;
    m_pTargetedHandlers = CCArray::createWithCapacity(8);
    m_pTargetedHandlers->retain();
    m_pStandardHandlers = CCArray::createWithCapacity(4);
    m_pStandardHandlers->retain();
    m_pHandlersToAdd = CCArray::createWithCapacity(8);
    m_pHandlersToAdd->retain();
    m_pHandlersToRemove = ccCArrayNew(8);
    m_bToRemove = m_bToAdd = m_bToQuit = m_bLocked = false;
    return true;
}

bool CCTouchDispatcher::isDispatchEvents() const { return m_bDispatchEvents; }
void CCTouchDispatcher::setDispatchEvents(bool dispatchEvents) { m_bDispatchEvents = dispatchEvents; }

void CCTouchDispatcher::forceAddHandler(CCTouchHandler* handler, CCArray* array) {
    unsigned int index = 0;
    unsigned int count = array->count();
    for (unsigned int i = 0; i < count; ++i) {
        CCTouchHandler* existing = static_cast<CCTouchHandler*>(array->objectAtIndex(i));
        if (!existing) {
            break;
        }
        if (existing->getDelegate() == handler->getDelegate()) {
            return;
        }
        if (existing->getPriority() < handler->getPriority()) {
            ++index;
        }
    }
    array->insertObject(handler, index);
}

void CCTouchDispatcher::addDelegate(CCTouchHandler* handler, CCArray* array) {
    if (!m_bLocked) {
        forceAddHandler(handler, array);
        return;
    }
    CCTouchDelegate* delegate = handler->getDelegate();
    if (ccCArrayContainsValue(m_pHandlersToRemove, delegate)) {
        ccCArrayRemoveValue(m_pHandlersToRemove, delegate);
        return;
    }
    m_pHandlersToAdd->addObject(handler);
    m_bToAdd = true;
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* delegate, int priority) {
    addDelegate(CCStandardTouchHandler::handlerWithDelegate(delegate, priority), m_pStandardHandlers);
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches) {
    addDelegate(CCTargetedTouchHandler::handlerWithDelegate(delegate, priority, swallowsTouches), m_pTargetedHandlers);
}

void CCTouchDispatcher::forceRemoveDelegate(CCTouchDelegate* delegate) {
    if (CCTouchHandler* handler = findHandler(m_pStandardHandlers, delegate)) {
        m_pStandardHandlers->removeObject(handler, true);
    }
    if (CCTouchHandler* handler = findHandler(m_pTargetedHandlers, delegate)) {
        m_pTargetedHandlers->removeObject(handler, true);
    }
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* delegate) {
    if (!delegate) {
        return;
    }
    if (!m_bLocked) {
        forceRemoveDelegate(delegate);
        return;
    }
    if (CCTouchHandler* pending = findHandler(m_pHandlersToAdd, delegate)) {
        m_pHandlersToAdd->removeObject(pending, true);
        return;
    }
    ccCArrayAppendValue(m_pHandlersToRemove, delegate);
    m_bToRemove = true;
}

void CCTouchDispatcher::removeAllDelegates() {
    if (m_bLocked) {
        m_bToQuit = true;
        return;
    }
    m_pStandardHandlers->removeAllObjects();
    m_pTargetedHandlers->removeAllObjects();
}

CCTouchHandler* CCTouchDispatcher::findHandler(CCArray* array, CCTouchDelegate* delegate) {
    unsigned int count = array->count();
    for (unsigned int i = 0; i < count; ++i) {
        CCTouchHandler* handler = static_cast<CCTouchHandler*>(array->objectAtIndex(i));
        if (!handler) {
            break;
        }
        if (handler->getDelegate() == delegate) {
            return handler;
        }
    }
    return nullptr;
}

void CCTouchDispatcher::offerToTargetedHandlers(CCSet* touches, CCSet* mutableTouches, unsigned int kind) {
    for (CCSetIterator it = touches->begin(); it != touches->end(); ++it) {
        CCTouch* touch = static_cast<CCTouch*>(*it);
        unsigned int count = m_pTargetedHandlers->count();
        for (unsigned int i = 0; i < count; ++i) {
            CCTargetedTouchHandler* handler =
                static_cast<CCTargetedTouchHandler*>(m_pTargetedHandlers->objectAtIndex(i));
            if (!handler) {
                break;
            }
            CCTouchDelegate* delegate = handler->getDelegate();
            CCSet* claimed = handler->getClaimedTouches();
            bool claimedNow = false;
            if (kind == CCTOUCHBEGAN) {
                claimedNow = delegate->ccTouchBegan(touch, nullptr);
                if (claimedNow) {
                    claimed->addObject(touch);
                }
            } else if (claimed->containsObject(touch)) {
                claimedNow = true;
                if (kind == CCTOUCHMOVED) {
                    delegate->ccTouchMoved(touch, nullptr);
                } else if (kind == CCTOUCHENDED) {
                    delegate->ccTouchEnded(touch, nullptr);
                    claimed->removeObject(touch);
                } else {
                    delegate->ccTouchCancelled(touch, nullptr);
                    claimed->removeObject(touch);
                }
            }
            if (claimedNow && handler->isSwallowsTouches()) {
                if (mutableTouches != touches) {
                    mutableTouches->removeObject(touch);
                }
                break;
            }
        }
    }
}

void CCTouchDispatcher::offerToStandardHandlers(CCSet* touches, unsigned int kind) {
    unsigned int count = m_pStandardHandlers->count();
    for (unsigned int i = 0; i < count; ++i) {
        CCTouchHandler* handler = static_cast<CCTouchHandler*>(m_pStandardHandlers->objectAtIndex(i));
        if (!handler) {
            break;
        }
        CCTouchDelegate* delegate = handler->getDelegate();
        switch (kind) {
            case CCTOUCHBEGAN:
                delegate->ccTouchesBegan(touches, nullptr);
                break;
            case CCTOUCHMOVED:
                delegate->ccTouchesMoved(touches, nullptr);
                break;
            case CCTOUCHENDED:
                delegate->ccTouchesEnded(touches, nullptr);
                break;
            default:
                delegate->ccTouchesCancelled(touches, nullptr);
                break;
        }
    }
}

void CCTouchDispatcher::settleQueuedChanges() {
    if (m_bToRemove) {
        m_bToRemove = false;
        for (unsigned int i = 0; i < m_pHandlersToRemove->num; ++i) {
            forceRemoveDelegate(static_cast<CCTouchDelegate*>(m_pHandlersToRemove->arr[i]));
        }
        ccCArrayRemoveAllValues(m_pHandlersToRemove);
    }
    if (m_bToAdd) {
        m_bToAdd = false;
        unsigned int count = m_pHandlersToAdd->count();
        for (unsigned int i = 0; i < count; ++i) {
            CCTouchHandler* handler = static_cast<CCTouchHandler*>(m_pHandlersToAdd->objectAtIndex(i));
            if (!handler) {
                break;
            }
            bool targeted = dynamic_cast<CCTargetedTouchHandler*>(handler) != nullptr;
            forceAddHandler(handler, targeted ? m_pTargetedHandlers : m_pStandardHandlers);
        }
        m_pHandlersToAdd->removeAllObjects();
    }
    if (m_bToQuit) {
        m_bToQuit = false;
        m_pStandardHandlers->removeAllObjects();
        m_pTargetedHandlers->removeAllObjects();
    }
}

void CCTouchDispatcher::touches(CCSet* touches, CCEvent*, unsigned int index) {
    m_bLocked = true;
    unsigned int targetedCount = m_pTargetedHandlers->count();
    unsigned int standardCount = m_pStandardHandlers->count();
    bool needsCopy = targetedCount > 0 && standardCount > 0;
    CCSet* mutableTouches = needsCopy ? touches->mutableCopy() : touches;
    unsigned int kind = m_sHandlerHelperData[index];

    if (targetedCount > 0) {
        offerToTargetedHandlers(touches, mutableTouches, kind);
    }
    if (standardCount > 0 && mutableTouches->count() > 0) {
        offerToStandardHandlers(mutableTouches, kind);
    }
    if (needsCopy) {
        mutableTouches->release();
    }
    m_bLocked = false;
    settleQueuedChanges();
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* event) {
    if (m_bDispatchEvents) {
        this->touches(touches, event, CCTOUCHBEGAN);
    }
}

void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* event) {
    if (m_bDispatchEvents) {
        this->touches(touches, event, CCTOUCHMOVED);
    }
}

void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* event) {
    if (m_bDispatchEvents) {
        this->touches(touches, event, CCTOUCHENDED);
    }
}

void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* event) {
    if (m_bDispatchEvents) {
        this->touches(touches, event, CCTOUCHCANCELLED);
    }
}

}  // namespace engine
