#ifndef EXTENSIONS_GUI_CCEDITBOX_CUSTOMUITEXTFIELD_H
#define EXTENSIONS_GUI_CCEDITBOX_CUSTOMUITEXTFIELD_H

#include "UIKit/UITextField.h"

namespace engine {
namespace extension {

// The native field of an edit box: its text inset by the field's text margin on the left and right
// and by the edit box's margin at the top and bottom.
class CustomUITextField : public UITextField {
public:
    explicit CustomUITextField(const CGRect& frame) : UITextField(frame) {}

    // The GL view finds the edit box's field among its subviews by this class name.
    bool isKindOfClassNamed(const std::string& className) const override;

    CGRect textRectForBounds(const CGRect& bounds) const override;
    CGRect editingRectForBounds(const CGRect& bounds) const override;

    // The bounds inset by those margins.
    static CGRect insetForEditBox(const CGRect& bounds);
};

}  // namespace extension
}  // namespace engine

#endif
