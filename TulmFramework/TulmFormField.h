#pragma once

#include <memory>

#include "UIKit/UITextField.h"

// The SDK forms' text fields: the system font of the size, a clear button while editing, no
// autocorrection and no autocapitalisation, the return key given, the delegate given.
std::unique_ptr<UITextField> makeTulmFormField(const CGRect& frame, CGFloat fontSize, UIReturnKeyType returnKey,
                                               UITextFieldDelegate* delegate);

// The login forms' fields: a form field of 16 points without border, on the background image, with
// the placeholder and the icon at its left.
std::unique_ptr<UITextField> makeTulmIconField(const CGRect& frame, const char* background, const char* placeholder,
                                               const char* icon, UIReturnKeyType returnKey,
                                               UITextFieldDelegate* delegate);
