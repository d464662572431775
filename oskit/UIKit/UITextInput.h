#pragma once

#include <string>

#include "CoreGraphics/CGGeometry.h"

struct NSRange {
    unsigned long location;
    unsigned long length;
};

// What a responder offers the keyboard: typed text, backspace and input-method (marked) text.
class UITextInput {
public:
    virtual ~UITextInput() = default;

    virtual bool hasText() = 0;
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    // Null clears the marked text.
    virtual void setMarkedText(const std::string* markedText, NSRange selectedRange) = 0;
    virtual void unmarkText() = 0;
    virtual CGRect caretRect() = 0;
};
