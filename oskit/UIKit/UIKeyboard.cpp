#include "UIKit/UIKeyboard.h"

#include "UIKit/UITextField.h"

#include <SDL2/SDL.h>

#include "Foundation/NSNotificationCenter.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UITextInput.h"

const char* const UIKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
const char* const UIKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
const char* const UIKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
const char* const UIKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
const char* const UIKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
const char* const UIKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
const char* const UIKeyboardAnimationDurationUserInfoKey = "UIKeyboardAnimationDurationUserInfoKey";

namespace {

UITextInput* textInput() { return dynamic_cast<UITextInput*>(UIResponder::firstResponder()); }

}  // namespace

UIKeyboard& UIKeyboard::shared() {
    static UIKeyboard keyboard;
    return keyboard;
}

CGRect UIKeyboard::shownFrame() const {
    const CGRect screen = UIScreen::mainScreen()->bounds();
    return CGRectMake(0, screen.size.height - height_, screen.size.width, height_);
}

CGRect UIKeyboard::hiddenFrame() const {
    const CGRect screen = UIScreen::mainScreen()->bounds();
    return CGRectMake(0, screen.size.height, screen.size.width, height_);
}

void UIKeyboard::post(const char* name, const CGRect& begin, const CGRect& end) const {
    NSNotification::UserInfo info;
    info[UIKeyboardFrameBeginUserInfoKey] = begin;
    info[UIKeyboardFrameEndUserInfoKey] = end;
    info[UIKeyboardAnimationDurationUserInfoKey] = duration_;
    NSNotificationCenter::defaultCenter().postNotification(NSNotification(name, nullptr, info));
}

void UIKeyboard::responderChanged(UIResponder* responder) {
    const bool wanted = dynamic_cast<UITextInput*>(responder) != nullptr;
    if (wanted == shown_) {
        return;
    }
    shown_ = wanted;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (wanted) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    if (wanted) {
        post(UIKeyboardWillShowNotification, hiddenFrame(), shownFrame());
        post(UIKeyboardDidShowNotification, hiddenFrame(), shownFrame());
    } else {
        post(UIKeyboardWillHideNotification, shownFrame(), hiddenFrame());
        post(UIKeyboardDidHideNotification, shownFrame(), hiddenFrame());
    }
}

bool UIKeyboard::typeText(const std::string& utf8) {
    UITextInput* input = textInput();
    if (input) {
        input->insertText(utf8);
    }
    return input != nullptr;
}

bool UIKeyboard::typeReturn() {
    if (UITextField* field = dynamic_cast<UITextField*>(UIResponder::firstResponder())) {
        field->pressReturn();
        return true;
    }
    return typeText("\n");
}

bool UIKeyboard::typeBackspace() {
    UITextInput* input = textInput();
    if (input) {
        input->deleteBackward();
    }
    return input != nullptr;
}

bool UIKeyboard::compose(const std::string& markedUtf8) {
    UITextInput* input = textInput();
    if (input) {
        input->setMarkedText(&markedUtf8, NSRange{markedUtf8.size(), 0});
    }
    return input != nullptr;
}

bool UIKeyboard::commitComposition() {
    UITextInput* input = textInput();
    if (input) {
        input->unmarkText();
    }
    return input != nullptr;
}
