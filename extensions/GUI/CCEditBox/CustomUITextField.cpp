#include "GUI/CCEditBox/CustomUITextField.h"

#include "platform/ios/CCEGLView.h"
#include "platform/ios/EAGLView.h"

namespace engine {
namespace extension {

bool CustomUITextField::isKindOfClassNamed(const std::string& className) const {
    return className == "CustomUITextField" || UITextField::isKindOfClassNamed(className);
}

CGRect CustomUITextField::textRectForBounds(const CGRect& bounds) const { return insetForEditBox(bounds); }

CGRect CustomUITextField::insetForEditBox(const CGRect& bounds) {
    const float padding = 5.0f * CCEGLView::sharedOpenGLView()->getScaleX() /
                          static_cast<float>(EAGLView::sharedEGLView()->contentScaleFactor());
    return CGRectMake(bounds.origin.x + kTextMargin, bounds.origin.y + padding, bounds.size.width - kTextMargin * 2,
                      bounds.size.height - padding * 2);
}

CGRect CustomUITextField::editingRectForBounds(const CGRect& bounds) const { return textRectForBounds(bounds); }

}  // namespace extension
}  // namespace engine
