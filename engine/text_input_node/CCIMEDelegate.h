#ifndef ENGINE_TEXT_INPUT_NODE_CCIMEDELEGATE_H
#define ENGINE_TEXT_INPUT_NODE_CCIMEDELEGATE_H

#include "cocoa/CCGeometry.h"

namespace engine {

// Keyboard frames at the start and end of its animation, in design points.
struct CCKeyboardNotificationInfo {
    CCRect begin;
    CCRect end;
    float duration;
};

// A receiver of keyboard text; registered with the text-input dispatcher for its whole life.
class CCIMEDelegate {
public:
    virtual ~CCIMEDelegate();

    virtual bool attachWithIME();
    virtual bool detachWithIME();

    virtual bool canAttachWithIME() { return false; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return false; }
    virtual void didDetachWithIME() {}
    virtual void insertText(const char*, int) {}
    virtual void deleteBackward() {}
    virtual const char* getContentText() { return nullptr; }

    virtual void keyboardWillShow(CCKeyboardNotificationInfo&) {}
    virtual void keyboardDidShow(CCKeyboardNotificationInfo&) {}
    virtual void keyboardWillHide(CCKeyboardNotificationInfo&) {}
    virtual void keyboardDidHide(CCKeyboardNotificationInfo&) {}

protected:
    CCIMEDelegate();
};

}  // namespace engine

#endif
