#include "UIKit/UIPopoverController.h"

void UIPopoverController::presentPopoverFromRect(CGRect rect, UIView*, UIPopoverArrowDirection, bool) {
    if (!content_) return;
    anchor_ = rect;
    visible_ = true;
    if (UIWindow* window = UIWindow::keyWindow()) window->addSubview(content_->view());
}

void UIPopoverController::dismissPopoverAnimated(bool) {
    if (!visible_) return;
    visible_ = false;
    if (content_ && content_->isViewLoaded()) content_->view()->removeFromSuperview();
}
