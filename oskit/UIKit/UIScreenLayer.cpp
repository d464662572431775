#include "UIKit/UIScreenLayer.h"

#include "UIKit/UIAlertView.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"

namespace {

bool drawsAnything(const UIView* view) {
    if (view->isHidden()) {
        return false;
    }
    if (view->drawsContent()) {
        return true;
    }
    for (const UIView* child : view->subviews()) {
        if (drawsAnything(child)) {
            return true;
        }
    }
    return false;
}

void drawTree(CGContextRef context, UIView* view) {
    if (view->isHidden()) {
        return;
    }
    CGContextSaveGState(context);
    CGContextTranslateCTM(context, view->frame().origin.x, view->frame().origin.y);
    view->drawRect(context);
    for (UIView* child : view->subviews()) {
        drawTree(context, child);
    }
    CGContextRestoreGState(context);
}

}  // namespace

bool UIScreenLayer::hasContent() {
    UIWindow* window = UIWindow::keyWindow();
    return UIAlertView::topmostAlert() || (window && drawsAnything(window));
}

bool UIScreenLayer::render(int width, int height, std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || !hasContent()) {
        return false;
    }
    rgba.assign(size_t(width) * height * 4, 0);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context = CGBitmapContextCreate(rgba.data(), size_t(width), size_t(height), 8, size_t(width) * 4,
                                                 space, kCGImageAlphaPremultipliedLast | kCGBitmapByteOrder32Big);
    CGColorSpaceRelease(space);
    if (!context) {
        return false;
    }
    // Points of the screen, y down.
    const CGRect screen = UIScreen::mainScreen()->bounds();
    const CGFloat scale = screen.size.width > 0 ? width / screen.size.width : 1;
    CGContextTranslateCTM(context, 0, height);
    CGContextScaleCTM(context, scale, -scale);
    if (UIWindow* window = UIWindow::keyWindow()) {
        drawTree(context, window);
    }
    if (UIAlertView* alert = UIAlertView::topmostAlert()) {
        drawTree(context, alert);
    }
    CGContextRelease(context);
    return true;
}
