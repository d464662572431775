#include "text_input_node/CCIMEDispatcher.h"

#include <algorithm>

namespace engine {

CCIMEDispatcher::CCIMEDispatcher() : m_pAttached(nullptr) {}

CCIMEDispatcher* CCIMEDispatcher::sharedDispatcher() {
    static CCIMEDispatcher instance;
    return &instance;
}

bool CCIMEDispatcher::contains(CCIMEDelegate* delegate) const {
    return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* delegate) {
    if (!delegate || contains(delegate)) {
        return;
    }
    m_delegates.push_back(delegate);
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* delegate) {
    if (!delegate || !contains(delegate)) {
        return;
    }
    if (m_pAttached == delegate) {
        m_pAttached = nullptr;
    }
    m_delegates.remove(delegate);
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* delegate) {
    if (!delegate || !contains(delegate)) {
        return false;
    }
    if (m_pAttached) {
        if (!m_pAttached->canDetachWithIME() || !delegate->canAttachWithIME()) {
            return false;
        }
        CCIMEDelegate* old = m_pAttached;
        m_pAttached = nullptr;
        old->didDetachWithIME();
    } else if (!delegate->canAttachWithIME()) {
        return false;
    }
    m_pAttached = delegate;
    delegate->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* delegate) {
    if (!delegate || m_pAttached != delegate || !delegate->canDetachWithIME()) {
        return false;
    }
    m_pAttached = nullptr;
    delegate->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::dispatchInsertText(const char* text, int length) {
    if (!text || length <= 0 || !m_pAttached) {
        return;
    }
    m_pAttached->insertText(text, length);
}

void CCIMEDispatcher::dispatchDeleteBackward() {
    if (m_pAttached) {
        m_pAttached->deleteBackward();
    }
}

void CCIMEDispatcher::dispatchKeyboardEvent(void (CCIMEDelegate::*event)(CCKeyboardNotificationInfo&),
                                            CCKeyboardNotificationInfo& info) {
    // The next link is read before the call, so a delegate may leave the list from inside it.
    for (auto it = m_delegates.begin(); it != m_delegates.end();) {
        CCIMEDelegate* delegate = *it++;
        (delegate->*event)(info);
    }
}

void CCIMEDispatcher::dispatchKeyboardWillShow(CCKeyboardNotificationInfo& info) {
    dispatchKeyboardEvent(&CCIMEDelegate::keyboardWillShow, info);
}

void CCIMEDispatcher::dispatchKeyboardDidShow(CCKeyboardNotificationInfo& info) {
    dispatchKeyboardEvent(&CCIMEDelegate::keyboardDidShow, info);
}

void CCIMEDispatcher::dispatchKeyboardWillHide(CCKeyboardNotificationInfo& info) {
    dispatchKeyboardEvent(&CCIMEDelegate::keyboardWillHide, info);
}

void CCIMEDispatcher::dispatchKeyboardDidHide(CCKeyboardNotificationInfo& info) {
    dispatchKeyboardEvent(&CCIMEDelegate::keyboardDidHide, info);
}

}  // namespace engine
