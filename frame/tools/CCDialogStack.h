#pragma once

class CCDialog;

namespace engine {
class CCArray;
}

// The dialogs now on screen, newest first, and the touch priority dialogs and their controls are
// placed relative to.
class CCDialogStack {
public:
    static CCDialogStack* sharedDialogStack();

    // Never raises the dialog's priority value; index is clamped to the stack's size.
    void push(CCDialog* dialog, unsigned int index);
    // Nothing for a dialog not on the stack.
    void remove(CCDialog* dialog);
    unsigned int count() const;
    // Null past the end.
    CCDialog* dialogAtIndex(unsigned int index) const;

    const int m_nBaseTouchPriority = -128;

private:
    CCDialogStack();
    ~CCDialogStack();
    CCDialogStack(const CCDialogStack&) = delete;
    CCDialogStack& operator=(const CCDialogStack&) = delete;
    static void destroy();

    engine::CCArray* m_pDialogs;
};
