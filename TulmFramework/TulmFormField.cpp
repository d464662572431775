#include "TulmFormField.h"

#include "TulmResource.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImageView.h"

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

std::unique_ptr<UITextField> makeTulmIconField(const CGRect& frame, const char* background, const char* placeholder,
                                               const char* icon, UIReturnKeyType returnKey,
                                               UITextFieldDelegate* delegate) {
    auto field = makeTulmFormField(frame, 16, returnKey, delegate);
    field->setBorderStyle(UITextBorderStyleNone);
    field->setBackground(TulmResource::image(background));
    field->setPlaceholder(placeholder);
    // The icon, with a margin on each side so that the text starts clear of it.
    const CGFloat kIconWidth = 25, kIconMargin = 5;
    auto left = std::make_unique<UIView>(CGRectMake(0, 0, kIconWidth + 2 * kIconMargin, frame.size.height));
    auto picture = std::make_unique<UIImageView>(CGRectMake(kIconMargin, 0, kIconWidth, frame.size.height));
    if (std::shared_ptr<UIImage> image = TulmResource::image(icon)) picture->setImage(image->CGImage());
    left->adoptSubview(std::move(picture));
    // The icon is drawn on the field's box: a click on it goes to the field.
    left->setUserInteractionEnabled(false);
    field->setLeftView(std::move(left));
    field->setLeftViewMode(UITextFieldViewModeAlways);
    return field;
}
