#pragma once

#include <string>
#include <vector>

#include "UIKit/UITextField.h"

// A text field of several lines: the field's text, placeholder, limits, delegate and keyboard, the
// text wrapped to the view's width; the return key starts a new line (through the delegate's say
// over the edit, as typed text) instead of asking the delegate to return. When the lines outgrow
// the view, the view shows the last of them, where the caret stands, while it is edited, and the
// first ones otherwise.
class UITextView : public UITextField {
public:
    explicit UITextView(const CGRect& frame) : UITextField(frame) {}

    bool isKindOfClassNamed(const std::string& className) const override;

    void pressReturn() override;
    CGRect caretRect() override;
    void drawRect(CGContextRef context) override;

    // The lines the view shows now, top first.
    std::vector<std::string> visibleLines() const;

private:
    struct Layout {
        std::vector<std::string> lines;
        size_t first = 0;
        size_t shown = 0;
        CGFloat lineHeight = 0;
    };
    Layout layOut(const std::string& text) const;
};
