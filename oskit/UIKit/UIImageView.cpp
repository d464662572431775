#include "UIKit/UIImageView.h"

UIImageView::UIImageView(const CGRect& frame) : UIView(frame) { setUserInteractionEnabled(false); }

UIImageView::~UIImageView() { CGImageRelease(image_); }

bool UIImageView::isKindOfClassNamed(const std::string& className) const {
    return className == "UIImageView" || UIView::isKindOfClassNamed(className);
}

void UIImageView::setImage(CGImageRef image) {
    if (image) {
        CGImageRetain(image);
    }
    CGImageRelease(image_);
    image_ = image;
}

CGSize UIImageView::imageSize() const {
    return image_ ? CGSizeMake(CGFloat(CGImageGetWidth(image_)), CGFloat(CGImageGetHeight(image_))) : CGSizeMake(0, 0);
}

void UIImageView::drawRect(CGContextRef context) {
    UIView::drawRect(context);
    if (!image_) {
        return;
    }
    // The context's y runs down: flip around the bounds so the image's top row is at the top.
    const CGRect b = bounds();
    CGContextSaveGState(context);
    CGContextTranslateCTM(context, 0, b.size.height);
    CGContextScaleCTM(context, 1, -1);
    CGContextDrawImage(context, b, image_);
    CGContextRestoreGState(context);
}
