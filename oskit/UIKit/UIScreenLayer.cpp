#include "UIKit/UIScreenLayer.h"

#include <algorithm>
#include <cmath>

#include "UIKit/UIAlertView.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"

namespace {

bool drawsAnything(const UIView* view) {
    if (view->isHidden() || view->alpha() <= 0) {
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

// The pixels drawn into and their size; a translucent view draws into a canvas of its own that
// is then laid over its parent's.
struct Canvas {
    std::uint8_t* pixels;
    int width;
    int height;
};

CGContextRef makeContext(const Canvas& canvas) {
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context =
        CGBitmapContextCreate(canvas.pixels, size_t(canvas.width), size_t(canvas.height), 8, size_t(canvas.width) * 4,
                              space, kCGImageAlphaPremultipliedLast | kCGBitmapByteOrder32Big);
    CGColorSpaceRelease(space);
    return context;
}

// Premultiplied source over destination, the source faded by alpha.
void blend(const std::vector<std::uint8_t>& layer, const Canvas& onto, CGFloat alpha) {
    for (int y = 0; y < onto.height; ++y) {
        for (int x = 0; x < onto.width; ++x) {
            const size_t i = (size_t(y) * onto.width + x) * 4;
            const double sa = layer[i + 3] * alpha / 255.0;
            for (int c = 0; c < 4; ++c) {
                const double s = layer[i + c] * alpha;
                onto.pixels[i + c] = std::uint8_t(std::lround(std::min(255.0, s + onto.pixels[i + c] * (1 - sa))));
            }
        }
    }
}

void drawTree(CGContextRef context, const Canvas& canvas, UIView* view);

void drawContents(CGContextRef context, const Canvas& canvas, UIView* view) {
    view->drawRect(context);
    const CGPoint content = view->contentOrigin();
    if (content.x != 0 || content.y != 0) {
        CGContextSaveGState(context);
        CGContextClipToRect(context, view->bounds());
        CGContextTranslateCTM(context, -content.x, -content.y);
    }
    for (UIView* child : view->subviews()) {
        drawTree(context, canvas, child);
    }
    if (content.x != 0 || content.y != 0) {
        CGContextRestoreGState(context);
    }
}

void drawTree(CGContextRef context, const Canvas& canvas, UIView* view) {
    if (view->isHidden() || view->alpha() <= 0) {
        return;
    }
    CGContextSaveGState(context);
    CGContextTranslateCTM(context, view->frame().origin.x, view->frame().origin.y);
    const CGAffineTransform t = view->transform();
    if (t.a != 1 || t.b != 0 || t.c != 0 || t.d != 1 || t.tx != 0 || t.ty != 0) {
        const CGSize size = view->frame().size;
        CGContextTranslateCTM(context, size.width / 2, size.height / 2);
        CGContextConcatCTM(context, t);
        CGContextTranslateCTM(context, -size.width / 2, -size.height / 2);
    }
    if (view->alpha() >= 1 || !drawsAnything(view)) {
        drawContents(context, canvas, view);
    } else {
        std::vector<std::uint8_t> layer(size_t(canvas.width) * canvas.height * 4, 0);
        const Canvas own{layer.data(), canvas.width, canvas.height};
        if (CGContextRef layerContext = makeContext(own)) {
            CGContextConcatCTM(layerContext, CGContextGetCTM(context));
            drawContents(layerContext, own, view);
            CGContextRelease(layerContext);
            blend(layer, canvas, view->alpha());
        }
    }
    CGContextRestoreGState(context);
}

std::vector<UIWindow*> visibleWindows() {
    std::vector<UIWindow*> windows = UIWindow::windowsByLevel();
    windows.erase(std::remove_if(windows.begin(), windows.end(), [](UIWindow* w) { return w->isHidden(); }),
                  windows.end());
    return windows;
}

}  // namespace

bool UIScreenLayer::hasContent() {
    if (UIAlertView::topmostAlert()) {
        return true;
    }
    for (UIWindow* window : visibleWindows()) {
        if (drawsAnything(window)) {
            return true;
        }
    }
    return false;
}

bool UIScreenLayer::render(int width, int height, std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || !hasContent()) {
        return false;
    }
    rgba.assign(size_t(width) * height * 4, 0);
    const Canvas canvas{rgba.data(), width, height};
    CGContextRef context = makeContext(canvas);
    if (!context) {
        return false;
    }
    // Points of the screen, y down.
    const CGRect screen = UIScreen::mainScreen()->bounds();
    const CGFloat scale = screen.size.width > 0 ? width / screen.size.width : 1;
    CGContextTranslateCTM(context, 0, height);
    CGContextScaleCTM(context, scale, -scale);
    for (UIWindow* window : visibleWindows()) {
        drawTree(context, canvas, window);
    }
    if (UIAlertView* alert = UIAlertView::topmostAlert()) {
        drawTree(context, canvas, alert);
    }
    CGContextRelease(context);
    return true;
}
