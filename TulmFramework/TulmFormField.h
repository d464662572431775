#pragma once

#include <memory>

#include "UIKit/UITextField.h"

// The SDK forms' text fields: the system font of the size, a clear button while editing, no
// autocorrection and no autocapitalisation, the return key given, the delegate given.
std::unique_ptr<UITextField> makeTulmFormField(const CGRect& frame, CGFloat fontSize, UIReturnKeyType returnKey,
                                               UITextFieldDelegate* delegate);
