#ifndef EXTENSIONS_GUI_CCEDITBOX_EDITBOXIMPLIOS_H
#define EXTENSIONS_GUI_CCEDITBOX_EDITBOXIMPLIOS_H

#include <memory>

#include "Foundation/NSRunLoop.h"
#include "GUI/CCEditBox/CustomUITextField.h"

namespace engine {
namespace extension {

class CCEditBoxImplIOS;

// Owns the native field of an edit box, is its delegate and passes its events on.
class EditBoxImplIOS : public UITextFieldDelegate {
public:
    EditBoxImplIOS(const CGRect& frameRect, CCEditBoxImplIOS* editBox);
    ~EditBoxImplIOS() override;

    UITextField* textField() const { return textField_.get(); }
    // A field of several lines (Return starts a new line) or of one; the field made anew keeps
    // what the old one held and showed.
    void setMultiline(bool multiline);
    bool isMultiline() const;
    CCEditBoxImplIOS* editBox() const { return editBox_; }
    bool isEditState() const { return editState_; }

    void setPosition(CGPoint pos);
    void setContentSize(CGSize size);
    void visit() {}
    void openKeyboard();
    void closeKeyboard();
    void doAnimationWhenKeyboardMoveWithDuration(float duration, float distance);

    bool textFieldShouldReturn(UITextField* sender) override;
    bool textFieldShouldBeginEditing(UITextField* sender) override;
    bool textFieldShouldEndEditing(UITextField* sender) override;
    bool textField(UITextField* sender, NSRange range, const std::string& string) override;
    void textChanged();

private:
    // Runs the GL view's another-edit animation on the next pass of the run loop.
    class AnimationSelector : public NSRunLoopSource {
    public:
        double fireDate() const override { return fireDate_; }
        void fire(NSRunLoop& runLoop) override;
        void schedule();
        void cancel();

    private:
        double fireDate_ = 0;
        bool scheduled_ = false;
    };

    void adopt(std::unique_ptr<UITextField> field);

    std::unique_ptr<UITextField> textField_;
    CCEditBoxImplIOS* editBox_;
    bool editState_ = false;
    // While the return key ends the editing.
    bool returnPressed_ = false;
    AnimationSelector animationSelector_;
};

}  // namespace extension
}  // namespace engine

#endif
