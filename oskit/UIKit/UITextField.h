#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIColor.h"
#include "UIKit/UIStringDrawing.h"
#include "UIKit/UITextInput.h"
#include "UIKit/UIView.h"

class UIFont;
class UIImage;
class UITextField;

enum UIKeyboardType {
    UIKeyboardTypeDefault = 0,
    UIKeyboardTypeASCIICapable = 1,
    UIKeyboardTypeNumbersAndPunctuation = 2,
    UIKeyboardTypeURL = 3,
    UIKeyboardTypeNumberPad = 4,
    UIKeyboardTypePhonePad = 5,
    UIKeyboardTypeNamePhonePad = 6,
    UIKeyboardTypeEmailAddress = 7,
    UIKeyboardTypeDecimalPad = 8,
};

enum UIReturnKeyType {
    UIReturnKeyDefault = 0,
    UIReturnKeyGo = 1,
    UIReturnKeyNext = 4,
    UIReturnKeySearch = 6,
    UIReturnKeySend = 7,
    UIReturnKeyDone = 9,
};

enum UITextAutocorrectionType {
    UITextAutocorrectionTypeDefault = 0,
    UITextAutocorrectionTypeNo = 1,
    UITextAutocorrectionTypeYes = 2,
};

enum UITextAutocapitalizationType {
    UITextAutocapitalizationTypeNone = 0,
    UITextAutocapitalizationTypeWords = 1,
    UITextAutocapitalizationTypeSentences = 2,
    UITextAutocapitalizationTypeAllCharacters = 3,
};

enum UITextBorderStyle {
    UITextBorderStyleNone = 0,
    UITextBorderStyleRoundedRect = 3,
};

enum UITextFieldViewMode {
    UITextFieldViewModeNever = 0,
    UITextFieldViewModeWhileEditing = 1,
    UITextFieldViewModeUnlessEditing = 2,
    UITextFieldViewModeAlways = 3,
};

enum UIControlContentVerticalAlignment {
    UIControlContentVerticalAlignmentCenter = 0,
};

// The control event sent after every change of the text made by typing.
const unsigned int UIControlEventEditingChanged = 0x20000;

// What a field asks of its delegate, in UIKit's order: should begin, (did begin), should change
// characters for each edit, should return on the return key, should end, (did end).
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(UITextField*) { return true; }
    virtual void textFieldDidBeginEditing(UITextField*) {}
    virtual bool textFieldShouldEndEditing(UITextField*) { return true; }
    virtual void textFieldDidEndEditing(UITextField*) {}
    virtual bool textField(UITextField*, NSRange, const std::string&) { return true; }
    virtual bool textFieldShouldReturn(UITextField*) { return true; }
};

// A one-line text field model: text and placeholder, keyboard traits, secure entry and the
// delegate's say over every edit. Lengths and ranges count UTF-16 units as UIKit does.
class UITextField : public UIView, public UITextInput {
public:
    explicit UITextField(const CGRect& frame);
    ~UITextField() override;

    bool isKindOfClassNamed(const std::string& className) const override;

    const std::string& text() const { return text_; }
    void setText(const std::string& text) { text_ = text; }
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& placeholder) { placeholder_ = placeholder; }
    std::shared_ptr<UIFont> font() const { return font_; }
    void setFont(std::shared_ptr<UIFont> font) { font_ = std::move(font); }
    UIColorRGBA textColor() const { return textColor_; }
    void setTextColor(UIColorRGBA colour) { textColor_ = colour; }

    bool isSecureTextEntry() const { return secure_; }
    void setSecureTextEntry(bool secure) { secure_ = secure; }
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }
    UITextAutocorrectionType autocorrectionType() const { return autocorrection_; }
    void setAutocorrectionType(UITextAutocorrectionType type) { autocorrection_ = type; }
    UITextAutocapitalizationType autocapitalizationType() const { return autocapitalization_; }
    void setAutocapitalizationType(UITextAutocapitalizationType type) { autocapitalization_ = type; }
    void setBorderStyle(UITextBorderStyle style) { borderStyle_ = style; }
    UITextBorderStyle borderStyle() const { return borderStyle_; }
    // The clear button is recorded, not drawn.
    void setClearButtonMode(UITextFieldViewMode mode) { clearButtonMode_ = mode; }
    UITextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    // A view at the left end of the field (kept by the field); the text starts after it.
    void setLeftView(std::unique_ptr<UIView> view);
    UIView* leftView() const { return leftView_.get(); }
    void setLeftViewMode(UITextFieldViewMode mode) { leftViewMode_ = mode; }
    // An image stretched over the bounds under the text.
    void setBackground(std::shared_ptr<UIImage> image) { background_ = std::move(image); }
    UITextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(UITextAlignment alignment) { alignment_ = alignment; }
    // A disabled field does not start editing.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setContentVerticalAlignment(UIControlContentVerticalAlignment alignment) { verticalAlignment_ = alignment; }
    void setBackgroundClear() { clearBackground_ = true; }

    UITextFieldDelegate* delegate() const { return delegate_; }
    void setDelegate(UITextFieldDelegate* delegate) { delegate_ = delegate; }
    void addTarget(std::function<void()> action, unsigned int controlEvents);

    bool isEditing() const { return editing_; }
    // The room, in points, the text keeps from the field's sides so that it does not touch them.
    static constexpr CGFloat kTextMargin = 7;
    // The bounds less the left view and the text margin on each side; a left view keeps the text
    // clear of the left side itself unless the field draws its rounded border.
    virtual CGRect textRectForBounds(const CGRect& bounds) const;
    virtual CGRect editingRectForBounds(const CGRect& bounds) const { return textRectForBounds(bounds); }

    // The return key of the on-screen keyboard.
    virtual void pressReturn();

    bool canBecomeFirstResponder() override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    bool hasText() override { return !text_.empty(); }
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void setMarkedText(const std::string* markedText, NSRange selectedRange) override;
    void unmarkText() override;
    CGRect caretRect() override;

    // A tap on the field starts editing it.
    void touchesEnded(const UITouchSet& touches, UIEvent* event) override;

    // The text, or dots for secure entry, or the placeholder in grey while there is no text, on one
    // line; the caret while editing.
    void drawRect(CGContextRef context) override;
    bool drawsContent() const override { return true; }
    std::string accessibilityText() const override;
    // What the field shows: the text (dots for secure entry) with the marked text.
    std::string displayedText() const;

    // Number of UTF-16 units of a UTF-8 string.
    static unsigned long utf16Length(const std::string& utf8);

private:
    bool replace(NSRange range, const std::string& replacement);
    bool showsLeftView() const;
    void drawOverlongLine(CGContextRef context, const std::string& text, CGRect line, CGFloat width, const UIFont& font,
                          UIColorRGBA colour);
    void sendEditingChanged();

    std::string text_;
    std::string placeholder_;
    std::string marked_;
    std::shared_ptr<UIFont> font_;
    UIColorRGBA textColor_{0, 0, 0, 1};
    bool secure_ = false;
    UIKeyboardType keyboardType_ = UIKeyboardTypeDefault;
    UIReturnKeyType returnKeyType_ = UIReturnKeyDefault;
    UITextAutocorrectionType autocorrection_ = UITextAutocorrectionTypeDefault;
    UITextAutocapitalizationType autocapitalization_ = UITextAutocapitalizationTypeSentences;
    UITextBorderStyle borderStyle_ = UITextBorderStyleNone;
    UIControlContentVerticalAlignment verticalAlignment_ = UIControlContentVerticalAlignmentCenter;
    bool clearBackground_ = false;
    UITextFieldViewMode clearButtonMode_ = UITextFieldViewModeNever;
    UITextFieldViewMode leftViewMode_ = UITextFieldViewModeNever;
    std::unique_ptr<UIView> leftView_;
    std::shared_ptr<UIImage> background_;
    UITextAlignment alignment_ = UITextAlignmentLeft;
    bool enabled_ = true;
    bool editing_ = false;
    bool resigning_ = false;  // its delegate is being asked whether it may end editing
    UITextFieldDelegate* delegate_ = nullptr;
    std::vector<std::function<void()>> editingChanged_;
};
