#include "GUI/CCEditBox/EditBoxImplIOS.h"

#include "GUI/CCEditBox/CCEditBoxImplIOS.h"
#include "GUI/CCEditBox/CustomUITextView.h"
#include "UIKit/UIFont.h"
#include "platform/ios/EAGLView.h"

namespace engine {
namespace extension {

EditBoxImplIOS::EditBoxImplIOS(const CGRect& frameRect, CCEditBoxImplIOS* editBox) : editBox_(editBox) {
    adopt(std::make_unique<CustomUITextField>(frameRect));
    textField_->setTextColor(UIColorRGBA{1, 1, 1, 1});
    textField_->setFont(UIFont::systemFontOfSize(frameRect.size.height * 2 / 3));
    textField_->setHidden(true);
    textField_->setReturnKeyType(UIReturnKeyDefault);
}

void EditBoxImplIOS::adopt(std::unique_ptr<UITextField> field) {
    textField_ = std::move(field);
    textField_->setContentVerticalAlignment(UIControlContentVerticalAlignmentCenter);
    textField_->setBackgroundClear();
    textField_->setBorderStyle(UITextBorderStyleNone);
    textField_->setDelegate(this);
    textField_->addTarget([this] { textChanged(); }, UIControlEventEditingChanged);
}

bool EditBoxImplIOS::isMultiline() const { return textField_->isKindOfClassNamed("UITextView"); }

void EditBoxImplIOS::setMultiline(bool multiline) {
    if (multiline == isMultiline()) return;
    closeKeyboard();
    const UITextField& old = *textField_;
    std::unique_ptr<UITextField> field;
    if (multiline)
        field = std::make_unique<CustomUITextView>(old.frame());
    else
        field = std::make_unique<CustomUITextField>(old.frame());
    field->setText(old.text());
    field->setPlaceholder(old.placeholder());
    field->setFont(old.font());
    field->setTextColor(old.textColor());
    field->setSecureTextEntry(old.isSecureTextEntry());
    field->setKeyboardType(old.keyboardType());
    field->setReturnKeyType(old.returnKeyType());
    field->setAutocorrectionType(old.autocorrectionType());
    field->setAutocapitalizationType(old.autocapitalizationType());
    field->setHidden(old.isHidden());
    textField_->setDelegate(nullptr);
    adopt(std::move(field));
}

EditBoxImplIOS::~EditBoxImplIOS() {
    animationSelector_.cancel();
    textField_->setDelegate(nullptr);
    textField_->resignFirstResponder();
    textField_->removeFromSuperview();
}

void EditBoxImplIOS::setPosition(CGPoint pos) {
    CGRect frame = textField_->frame();
    frame.origin = pos;
    textField_->setFrame(frame);
}

void EditBoxImplIOS::setContentSize(CGSize size) {
    CGRect frame = textField_->frame();
    frame.size = size;
    textField_->setFrame(frame);
}

void EditBoxImplIOS::openKeyboard() {
    EAGLView::sharedEGLView()->addSubview(textField_.get());
    textField_->becomeFirstResponder();
}

void EditBoxImplIOS::closeKeyboard() {
    textField_->resignFirstResponder();
    textField_->removeFromSuperview();
}

void EditBoxImplIOS::doAnimationWhenKeyboardMoveWithDuration(float duration, float distance) {
    EAGLView::sharedEGLView()->doAnimationWhenKeyboardMoveWithDuration(duration, distance);
}

bool EditBoxImplIOS::textFieldShouldReturn(UITextField* sender) {
    if (sender == textField_.get()) {
        returnPressed_ = true;
        sender->resignFirstResponder();
        returnPressed_ = false;
    }
    return false;
}

bool EditBoxImplIOS::textFieldShouldBeginEditing(UITextField*) {
    editState_ = true;
    if (EAGLView::sharedEGLView()->isKeyboardShown()) {
        animationSelector_.schedule();
    }
    if (CCEditBoxDelegate* delegate = editBox_->getDelegate()) {
        delegate->editBoxEditingDidBegin(editBox_->getCCEditBox());
    }
    return true;
}

// The delegate hears the return key only when the editing ends by it: a touch beside the field,
// another field taking the focus or the box leaving the scene end the editing and nothing more.
bool EditBoxImplIOS::textFieldShouldEndEditing(UITextField*) {
    editState_ = false;
    editBox_->setText(editBox_->getText());
    if (CCEditBoxDelegate* delegate = editBox_->getDelegate()) {
        delegate->editBoxEditingDidEnd(editBox_->getCCEditBox());
        if (returnPressed_) delegate->editBoxReturn(editBox_->getCCEditBox());
    }
    editBox_->onEndEditing();
    return true;
}

bool EditBoxImplIOS::textField(UITextField* sender, NSRange range, const std::string& string) {
    const int maxLength = editBox_->getMaxLength();
    if (maxLength < 0) {
        return true;
    }
    const unsigned long oldLength = UITextField::utf16Length(sender->text());
    const unsigned long replacementLength = UITextField::utf16Length(string);
    const long newLength = static_cast<long>(oldLength + replacementLength) - static_cast<long>(range.length);
    return newLength <= maxLength;
}

void EditBoxImplIOS::textChanged() {
    if (CCEditBoxDelegate* delegate = editBox_->getDelegate()) {
        delegate->editBoxTextChanged(editBox_->getCCEditBox(), editBox_->getText());
    }
}

void EditBoxImplIOS::AnimationSelector::schedule() {
    if (scheduled_) {
        return;
    }
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    fireDate_ = loop.clock().now();
    loop.addSource(this);
    scheduled_ = true;
}

void EditBoxImplIOS::AnimationSelector::cancel() {
    if (scheduled_) {
        NSRunLoop::mainRunLoop().removeSource(this);
        scheduled_ = false;
    }
}

void EditBoxImplIOS::AnimationSelector::fire(NSRunLoop& runLoop) {
    runLoop.removeSource(this);
    scheduled_ = false;
    EAGLView::sharedEGLView()->doAnimationWhenAnotherEditBeClicked();
}

}  // namespace extension
}  // namespace engine
