#ifndef ENGINE_TEXT_INPUT_NODE_CCIMEDISPATCHER_H
#define ENGINE_TEXT_INPUT_NODE_CCIMEDISPATCHER_H

#include <list>

#include "text_input_node/CCIMEDelegate.h"

namespace engine {

// Carries keyboard text and keyboard show/hide events to text-input delegates.
class CCIMEDispatcher {
public:
    static CCIMEDispatcher* sharedDispatcher();

    void addDelegate(CCIMEDelegate* delegate);
    void removeDelegate(CCIMEDelegate* delegate);
    bool attachDelegateWithIME(CCIMEDelegate* delegate);
    bool detachDelegateWithIME(CCIMEDelegate* delegate);

    void dispatchInsertText(const char* text, int length);
    void dispatchDeleteBackward();
    void dispatchKeyboardWillShow(CCKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(CCKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(CCKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(CCKeyboardNotificationInfo& info);

private:
    CCIMEDispatcher();
    CCIMEDispatcher(const CCIMEDispatcher&) = delete;
    CCIMEDispatcher& operator=(const CCIMEDispatcher&) = delete;

    bool contains(CCIMEDelegate* delegate) const;
    void dispatchKeyboardEvent(void (CCIMEDelegate::*event)(CCKeyboardNotificationInfo&),
                               CCKeyboardNotificationInfo& info);

    std::list<CCIMEDelegate*> m_delegates;
    CCIMEDelegate* m_pAttached;
};

}  // namespace engine

#endif
