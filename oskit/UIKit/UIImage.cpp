#include "UIKit/UIImage.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "Foundation/NSBundle.h"
#include "UIKit/UIScreen.h"

namespace {

// Kept until the process ends, when it lets go of its images.
struct Album {
    std::vector<CGImageRef> images;
    ~Album() {
        for (CGImageRef image : images) CGImageRelease(image);
    }
};

std::vector<CGImageRef>& album() {
    static Album kept;
    return kept.images;
}

std::shared_ptr<UIImage> decodeFile(const std::string& path, CGFloat scale) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CGImageRef image = CGImageCreateWithData(bytes.data(), bytes.size());
    if (!image) return nullptr;
    std::shared_ptr<UIImage> result = UIImage::imageWithCGImage(image, scale);
    CGImageRelease(image);
    return result;
}

}  // namespace

UIImage::UIImage(CGImageRef image, CGFloat scale, const UIEdgeInsets& insets)
    : image_(CGImageRetain(image)), scale_(scale > 0 ? scale : 1), capInsets_(insets) {}

UIImage::~UIImage() { CGImageRelease(image_); }

std::shared_ptr<UIImage> UIImage::imageWithCGImage(CGImageRef image, CGFloat scale) {
    if (!image) return nullptr;
    return std::shared_ptr<UIImage>(new UIImage(image, scale, UIEdgeInsetsZero));
}

std::shared_ptr<UIImage> UIImage::imageWithContentsOfFile(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const bool hasType = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasType ? path.substr(0, dot) : path;
    const bool retina = stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@2x") == 0;
    // As on the device: a Retina screen reads the "@2x" file beside the one named, when there is one.
    if (!retina && UIScreen::mainScreen()->scale() >= 2) {
        if (std::shared_ptr<UIImage> sharp = decodeFile(stem + "@2x" + (hasType ? path.substr(dot) : ""), 2))
            return sharp;
    }
    return decodeFile(path, retina ? 2 : 1);
}

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return nullptr;
    const std::string base = NSBundle::mainBundle().resourcePath() + "/";
    const bool hasType = name.size() > 4 && name.find('.', name.rfind('/') + 1) != std::string::npos;
    return imageWithContentsOfFile(base + (hasType ? name : name + ".png"));
}

CGSize UIImage::size() const {
    return CGSizeMake(CGFloat(CGImageGetWidth(image_)) / scale_, CGFloat(CGImageGetHeight(image_)) / scale_);
}

std::shared_ptr<UIImage> UIImage::resizableImageWithCapInsets(const UIEdgeInsets& insets) const {
    return std::shared_ptr<UIImage>(new UIImage(image_, scale_, insets));
}

void UIImage::drawPart(CGContextRef context, const CGRect& from, const CGRect& to) const {
    if (from.size.width <= 0 || from.size.height <= 0 || to.size.width <= 0 || to.size.height <= 0) return;
    const CGSize whole = size();
    // Scale the whole image so that the part covers the target, and clip to the target.
    const CGFloat sx = to.size.width / from.size.width;
    const CGFloat sy = to.size.height / from.size.height;
    const CGRect all = CGRectMake(to.origin.x - from.origin.x * sx, to.origin.y - from.origin.y * sy, whole.width * sx,
                                  whole.height * sy);
    CGContextSaveGState(context);
    CGContextClipToRect(context, to);
    // The context's y runs down: flip about the drawn rectangle so the top row is at the top.
    CGContextTranslateCTM(context, 0, all.origin.y * 2 + all.size.height);
    CGContextScaleCTM(context, 1, -1);
    CGContextDrawImage(context, all, image_);
    CGContextRestoreGState(context);
}

void UIImage::drawInRect(CGContextRef context, const CGRect& rect) const {
    const CGSize s = size();
    if (UIEdgeInsetsEqualToEdgeInsets(capInsets_, UIEdgeInsetsZero)) {
        drawPart(context, CGRectMake(0, 0, s.width, s.height), rect);
        return;
    }
    // Nine parts: the corners as they are, the edges and the middle stretched.
    const UIEdgeInsets& c = capInsets_;
    const CGFloat sx[4] = {0, c.left, s.width - c.right, s.width};
    const CGFloat sy[4] = {0, c.top, s.height - c.bottom, s.height};
    const CGFloat dx[4] = {rect.origin.x, rect.origin.x + c.left, rect.origin.x + rect.size.width - c.right,
                           rect.origin.x + rect.size.width};
    const CGFloat dy[4] = {rect.origin.y, rect.origin.y + c.top, rect.origin.y + rect.size.height - c.bottom,
                           rect.origin.y + rect.size.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            drawPart(context, CGRectMake(sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]),
                     CGRectMake(dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]));
        }
    }
}

void UIImage::drawAsPatternInRect(CGContextRef context, const CGRect& rect) const {
    const CGSize s = size();
    if (s.width <= 0 || s.height <= 0) return;
    for (CGFloat y = rect.origin.y; y < rect.origin.y + rect.size.height; y += s.height) {
        for (CGFloat x = rect.origin.x; x < rect.origin.x + rect.size.width; x += s.width) {
            const CGFloat w = std::min(s.width, rect.origin.x + rect.size.width - x);
            const CGFloat h = std::min(s.height, rect.origin.y + rect.size.height - y);
            drawPart(context, CGRectMake(0, 0, w, h), CGRectMake(x, y, w, h));
        }
    }
}

std::vector<std::uint8_t> UIImagePNGRepresentation(CGImageRef image) {
    if (!image) return {};
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(CGImageGetWidth(image));
    png.height = png_uint_32(CGImageGetHeight(image));
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, CGImageGetPixels(image), 0, nullptr)) return {};
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, CGImageGetPixels(image), 0, nullptr)) return {};
    bytes.resize(size);
    return bytes;
}

void UIImageWriteToSavedPhotosAlbum(CGImageRef image) {
    if (image) album().push_back(CGImageRetain(image));
}

size_t UIImageSavedPhotosAlbumCount() { return album().size(); }
