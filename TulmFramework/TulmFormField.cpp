#include "TulmFormField.h"

#include "UIKit/UIFont.h"

std::unique_ptr<UITextField> makeTulmFormField(const CGRect& frame, CGFloat fontSize, UIReturnKeyType returnKey,
                                               UITextFieldDelegate* delegate) {
    auto field = std::make_unique<UITextField>(frame);
    field->setFont(UIFont::systemFontOfSize(fontSize));
    field->setClearButtonMode(UITextFieldViewModeWhileEditing);
    field->setAutocorrectionType(UITextAutocorrectionTypeNo);
    field->setAutocapitalizationType(UITextAutocapitalizationTypeNone);
    field->setTextAlignment(UITextAlignmentLeft);
    field->setContentVerticalAlignment(UIControlContentVerticalAlignmentCenter);
    field->setReturnKeyType(returnKey);
    field->setDelegate(delegate);
    return field;
}
