#pragma once

#include <string>

#include "UIKit/UITextField.h"
#include "UIKit/UIView.h"

class UILabel;

// The amount row: the amount field (numbers only), a "¥" and a confirmation label that repeats
// the amount once editing ends.
class PayInfoView : public UIView, public UITextFieldDelegate {
public:
    static constexpr CGFloat kHeight = 38;

    explicit PayInfoView(const CGRect& frame);

    void setText(const std::string& text);
    std::string getText() const;
    void clearInfo();
    void disableEdit();
    // Editable, with the keyboard focus.
    void enableEdit();

    UITextField* field() const { return m_field; }
    UILabel* confirmLabel() const { return m_confirm; }

    void textFieldDidEndEditing(UITextField* textField) override;
    bool textFieldShouldReturn(UITextField* textField) override;

private:
    UITextField* m_field = nullptr;
    UILabel* m_confirm = nullptr;
};
