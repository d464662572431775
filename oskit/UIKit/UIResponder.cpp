#include "UIKit/UIResponder.h"

#include "UIKit/UIKeyboard.h"

namespace {

UIResponder* s_firstResponder = nullptr;

}  // namespace

UIResponder::~UIResponder() {
    if (s_firstResponder == this) {
        s_firstResponder = nullptr;
        UIKeyboard::shared().responderChanged(nullptr);
    }
}

bool UIResponder::canBecomeFirstResponder() { return false; }

bool UIResponder::becomeFirstResponder() {
    if (s_firstResponder == this) {
        return true;
    }
    if (!canBecomeFirstResponder()) {
        return false;
    }
    if (s_firstResponder && !s_firstResponder->resignFirstResponder()) {
        return false;
    }
    s_firstResponder = this;
    UIKeyboard::shared().responderChanged(this);
    return true;
}

bool UIResponder::resignFirstResponder() {
    if (s_firstResponder == this) {
        s_firstResponder = nullptr;
        UIKeyboard::shared().responderChanged(nullptr);
    }
    return true;
}

bool UIResponder::isFirstResponder() const { return s_firstResponder == this; }

UIResponder* UIResponder::firstResponder() { return s_firstResponder; }

void UIResponder::touchesBegan(const UITouchSet&, UIEvent*) {}

void UIResponder::touchesMoved(const UITouchSet&, UIEvent*) {}

void UIResponder::touchesEnded(const UITouchSet&, UIEvent*) {}

void UIResponder::touchesCancelled(const UITouchSet&, UIEvent*) {}
