#include "UIKit/UIGraphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "UIKit/UIImage.h"
#include "UIKit/UIScreen.h"

namespace {

std::vector<CGContextRef>& contextStack() {
    static std::vector<CGContextRef> stack;
    return stack;
}

}  // namespace

void UIGraphicsPushContext(CGContextRef context) { contextStack().push_back(context); }

void UIGraphicsPopContext() {
    if (!contextStack().empty()) {
        contextStack().pop_back();
    }
}

CGContextRef UIGraphicsGetCurrentContext() { return contextStack().empty() ? nullptr : contextStack().back(); }

namespace {

struct ImageContext {
    std::vector<std::uint8_t> pixels;
    CGContextRef context = nullptr;
    CGFloat scale = 1;
};

std::vector<std::unique_ptr<ImageContext>>& imageContexts() {
    static std::vector<std::unique_ptr<ImageContext>> contexts;
    return contexts;
}

}  // namespace

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
    auto image = std::make_unique<ImageContext>();
    image->scale = scale > 0 ? scale : UIScreen::mainScreen()->scale();
    const size_t width = size_t(std::max<CGFloat>(1, std::ceil(size.width * image->scale)));
    const size_t height = size_t(std::max<CGFloat>(1, std::ceil(size.height * image->scale)));
    image->pixels.assign(width * height * 4, 0);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    image->context = CGBitmapContextCreate(
        image->pixels.data(), width, height, 8, width * 4, space,
        (opaque ? kCGImageAlphaNoneSkipLast : kCGImageAlphaPremultipliedLast) | kCGBitmapByteOrder32Big);
    CGColorSpaceRelease(space);
    if (image->context) {
        CGContextTranslateCTM(image->context, 0, CGFloat(height));
        CGContextScaleCTM(image->context, image->scale, -image->scale);
    }
    UIGraphicsPushContext(image->context);
    imageContexts().push_back(std::move(image));
}

std::shared_ptr<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    if (imageContexts().empty() || UIGraphicsGetCurrentContext() != imageContexts().back()->context) {
        return nullptr;
    }
    const ImageContext& current = *imageContexts().back();
    CGImageRef bitmap = CGBitmapContextCreateImage(current.context);
    std::shared_ptr<UIImage> image = UIImage::imageWithCGImage(bitmap, current.scale);
    CGImageRelease(bitmap);
    return image;
}

void UIGraphicsEndImageContext() {
    if (imageContexts().empty()) {
        return;
    }
    if (UIGraphicsGetCurrentContext() == imageContexts().back()->context) {
        UIGraphicsPopContext();
    }
    CGContextRelease(imageContexts().back()->context);
    imageContexts().pop_back();
}
