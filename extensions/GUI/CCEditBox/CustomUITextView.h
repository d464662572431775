#ifndef EXTENSIONS_GUI_CCEDITBOX_CUSTOMUITEXTVIEW_H
#define EXTENSIONS_GUI_CCEDITBOX_CUSTOMUITEXTVIEW_H

#include "UIKit/UITextView.h"

namespace engine {
namespace extension {

// The native field of an edit box that takes several lines: its text inset by the one-line
// field's margin on every side.
class CustomUITextView : public UITextView {
public:
    explicit CustomUITextView(const CGRect& frame) : UITextView(frame) {}

    // The GL view finds the edit box's field among its subviews by this class name.
    bool isKindOfClassNamed(const std::string& className) const override;

    CGRect textRectForBounds(const CGRect& bounds) const override;
    CGRect editingRectForBounds(const CGRect& bounds) const override;
};

}  // namespace extension
}  // namespace engine

#endif
