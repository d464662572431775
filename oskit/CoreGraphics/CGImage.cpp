#include "CoreGraphics/CGImage.h"

#include "CoreGraphics/ImageDecoders.h"

#include <atomic>

struct CGImage {
    std::atomic<int> references{1};
    coregraphics::DecodedImage decoded;
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    ~CGImage() { CGColorSpaceRelease(space); }
};

CGImageRef CGImageCreateWithData(const void* bytes, size_t length) {
    const uint8_t* data = static_cast<const uint8_t*>(bytes);
    if (!data) {
        return nullptr;
    }
    coregraphics::DecodedImage decoded;
    bool ok = false;
    if (coregraphics::isPNG(data, length)) {
        ok = coregraphics::decodePNG(data, length, decoded);
    } else if (coregraphics::isJPEG(data, length)) {
        ok = coregraphics::decodeJPEG(data, length, decoded);
    }
    if (!ok || decoded.width == 0 || decoded.height == 0) {
        return nullptr;
    }
    CGImage* image = new CGImage();
    image->decoded = std::move(decoded);
    return image;
}

CGImageRef CGImageRetain(CGImageRef image) {
    if (image) {
        ++image->references;
    }
    return image;
}

void CGImageRelease(CGImageRef image) {
    if (image && --image->references == 0) {
        delete image;
    }
}

size_t CGImageGetWidth(CGImageRef image) { return image ? image->decoded.width : 0; }

size_t CGImageGetHeight(CGImageRef image) { return image ? image->decoded.height : 0; }

CGImageAlphaInfo CGImageGetAlphaInfo(CGImageRef image) {
    return image && image->decoded.hasAlpha ? kCGImageAlphaLast : kCGImageAlphaNone;
}

CGColorSpaceRef CGImageGetColorSpace(CGImageRef image) { return image ? image->space : nullptr; }

const uint8_t* CGImageGetPixels(CGImageRef image) { return image ? image->decoded.pixels.data() : nullptr; }
