#include "GUI/CCEditBox/CustomUITextView.h"

#include "GUI/CCEditBox/CustomUITextField.h"

namespace engine {
namespace extension {

bool CustomUITextView::isKindOfClassNamed(const std::string& className) const {
    return className == "CustomUITextField" || UITextView::isKindOfClassNamed(className);
}

CGRect CustomUITextView::textRectForBounds(const CGRect& bounds) const {
    return CustomUITextField::insetForEditBox(bounds);
}

CGRect CustomUITextView::editingRectForBounds(const CGRect& bounds) const { return textRectForBounds(bounds); }

}  // namespace extension
}  // namespace engine
