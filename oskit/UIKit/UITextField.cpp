#include "UIKit/UITextField.h"

#include <algorithm>
#include <cmath>

#include "Foundation/UTF8.h"
#include "UIKit/UIDrawing.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIImage.h"

UITextField::UITextField(const CGRect& frame) : UIView(frame) {}

UITextField::~UITextField() {
    if (isFirstResponder()) {
        editing_ = false;
        UIResponder::resignFirstResponder();
    }
}

bool UITextField::isKindOfClassNamed(const std::string& className) const {
    return className == "UITextField" || UIView::isKindOfClassNamed(className);
}

void UITextField::addTarget(std::function<void()> action, unsigned int controlEvents) {
    if (controlEvents & UIControlEventEditingChanged) {
        editingChanged_.push_back(std::move(action));
    }
}

void UITextField::setLeftView(std::unique_ptr<UIView> view) {
    leftView_ = std::move(view);
    if (leftView_) addSubview(leftView_.get());
}

bool UITextField::showsLeftView() const {
    return leftView_ && (leftViewMode_ == UITextFieldViewModeAlways ||
                         (leftViewMode_ == UITextFieldViewModeWhileEditing && editing_) ||
                         (leftViewMode_ == UITextFieldViewModeUnlessEditing && !editing_));
}

CGRect UITextField::textRectForBounds(const CGRect& bounds) const {
    CGRect rect = bounds;
    CGFloat left = kTextMargin;
    if (showsLeftView()) {
        const CGFloat width = leftView_->frame().origin.x + leftView_->frame().size.width;
        rect.origin.x += width;
        rect.size.width -= width;
        if (borderStyle_ != UITextBorderStyleRoundedRect) left = 0;
    }
    rect.origin.x += left;
    rect.size.width -= left + kTextMargin;
    return rect;
}

bool UITextField::becomeFirstResponder() {
    if (isFirstResponder()) {
        return true;
    }
    if (!enabled_) {
        return false;
    }
    if (delegate_ && !delegate_->textFieldShouldBeginEditing(this)) {
        return false;
    }
    if (!UIResponder::becomeFirstResponder()) {
        return false;
    }
    editing_ = true;
    if (delegate_) {
        delegate_->textFieldDidBeginEditing(this);
    }
    return true;
}

// A delegate may hand the focus to another field while it is asked whether this one may end
// editing; that field then asks this one to resign again. The field is on its way out already: it
// says yes without asking its delegate a second time, and ends its editing once the first answer
// is in.
bool UITextField::resignFirstResponder() {
    if (!isFirstResponder() || resigning_) {
        return true;
    }
    resigning_ = true;
    const bool mayEnd = !delegate_ || delegate_->textFieldShouldEndEditing(this);
    resigning_ = false;
    if (!mayEnd && isFirstResponder()) {
        return false;
    }
    unmarkText();
    editing_ = false;
    UIResponder::resignFirstResponder();
    if (delegate_) {
        delegate_->textFieldDidEndEditing(this);
    }
    return true;
}

void UITextField::pressReturn() {
    if (isFirstResponder() && delegate_) {
        delegate_->textFieldShouldReturn(this);
    }
}

unsigned long UITextField::utf16Length(const std::string& utf8) { return utf8::utf16Length(utf8); }

bool UITextField::replace(NSRange range, const std::string& replacement) {
    if (delegate_ && !delegate_->textField(this, range, replacement)) {
        return false;
    }
    const size_t start = utf8::offsetOfUTF16(text_, range.location);
    const size_t end = utf8::offsetOfUTF16(text_, range.location + range.length);
    text_.replace(start, end - start, replacement);
    sendEditingChanged();
    return true;
}

void UITextField::sendEditingChanged() {
    for (const auto& action : editingChanged_) {
        action();
    }
}

void UITextField::insertText(const std::string& text) {
    marked_.clear();
    replace(NSRange{utf16Length(text_), 0}, text);
}

void UITextField::deleteBackward() {
    if (text_.empty()) {
        return;
    }
    const size_t last = utf8::boundaryAtOrBefore(text_, text_.size() - 1);
    const unsigned long units = utf16Length(text_.substr(last));
    replace(NSRange{utf16Length(text_) - units, units}, "");
}

void UITextField::setMarkedText(const std::string* markedText, NSRange) {
    marked_ = markedText ? *markedText : std::string();
}

void UITextField::unmarkText() {
    if (marked_.empty()) {
        return;
    }
    const std::string committed = marked_;
    marked_.clear();
    replace(NSRange{utf16Length(text_), 0}, committed);
}

CGRect UITextField::caretRect() {
    const CGRect rect = editingRectForBounds(bounds());
    return CGRectMake(rect.origin.x + rect.size.width, rect.origin.y, 1, rect.size.height);
}

void UITextField::touchesEnded(const UITouchSet&, UIEvent*) { becomeFirstResponder(); }

std::string UITextField::displayedText() const {
    if (!secure_) {
        return text_ + marked_;
    }
    // The round dots of the device's secure field, the glyph the edit box shows once editing ends.
    std::string dots;
    for (unsigned long i = utf16Length(text_ + marked_); i > 0; --i) {
        dots += "\u25CF";
    }
    return dots;
}

std::string UITextField::accessibilityText() const { return text_.empty() ? placeholder_ : displayedText(); }

void UITextField::drawRect(CGContextRef context) {
    UIView::drawRect(context);
    if (background_) {
        background_->drawInRect(context, bounds());
    }
    if (borderStyle_ == UITextBorderStyleRoundedRect) {
        const CGRect b = bounds();
        UIFillRoundedRect(context, b, 5, UIColorRGBA{1, 1, 1, 1});
        UIStrokeRoundedRect(context, CGRectMake(0.5, 0.5, b.size.width - 1, b.size.height - 1), 5, 1,
                            UIColorRGBA{0.75, 0.75, 0.78, 1});
    }
    if (leftView_) {
        leftView_->setHidden(!showsLeftView());
    }
    std::shared_ptr<UIFont> font = font_ ? font_ : UIFont::systemFontOfSize(17);
    if (!font) {
        return;
    }
    const CGRect area = editing_ ? editingRectForBounds(bounds()) : textRectForBounds(bounds());
    const std::string shown = displayedText();
    const bool placeholder = shown.empty();
    const std::string& text = placeholder ? placeholder_ : shown;
    const CGFloat lineHeight = font->lineHeight();
    const CGFloat top = area.origin.y + std::max<CGFloat>(0, (area.size.height - lineHeight) / 2);
    const CGRect line = CGRectMake(area.origin.x, top, area.size.width, lineHeight);
    const UIColorRGBA grey{0.7, 0.7, 0.75, 1};
    const CGFloat width = UIMeasureText(text, *font, 1e6).width;
    if (width <= line.size.width) {
        UIDrawText(context, text, line, *font, alignment_, placeholder ? grey : textColor_);
    } else {
        drawOverlongLine(context, text, line, width, *font, placeholder ? grey : textColor_);
    }
    if (isFirstResponder()) {
        const CGFloat x = placeholder ? 0 : width;
        CGContextSetRGBFillColor(context, 0.26, 0.42, 0.95, 1);
        CGContextFillRect(context, CGRectMake(line.origin.x + std::min(x, line.size.width - 2), top, 2, lineHeight));
    }
}

// A field holds one line: a text wider than the field is cut at the field's edges, not wrapped.
// While it is edited the line's end, where the caret stands, shows; otherwise its start.
void UITextField::drawOverlongLine(CGContextRef context, const std::string& text, CGRect line, CGFloat width,
                                   const UIFont& font, UIColorRGBA colour) {
    const CGFloat caretRoom = 2;
    const CGFloat shift = editing_ ? width - line.size.width + caretRoom : 0;
    CGContextSaveGState(context);
    CGContextClipToRect(context, line);
    UIDrawText(context, text, CGRectMake(line.origin.x - shift, line.origin.y, std::ceil(width) + 1, line.size.height),
               font, UITextAlignmentLeft, colour);
    CGContextRestoreGState(context);
}
