#pragma once

#include <string>

#include "CoreGraphics/CGGeometry.h"

class UIResponder;

extern const char* const UIKeyboardWillShowNotification;
extern const char* const UIKeyboardDidShowNotification;
extern const char* const UIKeyboardWillHideNotification;
extern const char* const UIKeyboardDidHideNotification;
// User-info keys: CGRect frames in window points, the duration a double in seconds.
extern const char* const UIKeyboardFrameBeginUserInfoKey;
extern const char* const UIKeyboardFrameEndUserInfoKey;
extern const char* const UIKeyboardAnimationDurationUserInfoKey;

// The simulated on-screen keyboard. It rises when a text-input responder becomes first
// responder and falls when none is, posting the will/did show/hide notifications with its
// frame and animation duration. Typed text goes to the first responder.
class UIKeyboard {
public:
    static UIKeyboard& shared();

    // Settings: the keyboard's height in points and its animation duration.
    CGFloat height() const { return height_; }
    void setHeight(CGFloat height) { height_ = height; }
    void setAnimationDuration(double duration) { duration_ = duration; }

    bool isShown() const { return shown_; }
    // The frame on screen, in window points.
    CGRect shownFrame() const;

    void responderChanged(UIResponder* responder);

    // Input for the first responder; false when it takes no text.
    bool typeText(const std::string& utf8);
    bool typeBackspace();
    // The return key: a text field hears it as its return key, other inputs get a new line.
    bool typeReturn();
    bool compose(const std::string& markedUtf8);
    bool commitComposition();

private:
    UIKeyboard() = default;
    void post(const char* name, const CGRect& begin, const CGRect& end) const;
    CGRect hiddenFrame() const;

    CGFloat height_ = 216;
    double duration_ = 0.25;
    bool shown_ = false;
};
