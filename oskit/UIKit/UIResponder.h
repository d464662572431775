#pragma once

#include "UIKit/UITouch.h"

// Receives touches, and keyboard input while it is the first responder.
class UIResponder {
public:
    virtual ~UIResponder();

    virtual bool canBecomeFirstResponder();
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    static UIResponder* firstResponder();

    virtual void touchesBegan(const UITouchSet& touches, UIEvent* event);
    virtual void touchesMoved(const UITouchSet& touches, UIEvent* event);
    virtual void touchesEnded(const UITouchSet& touches, UIEvent* event);
    virtual void touchesCancelled(const UITouchSet& touches, UIEvent* event);
};
