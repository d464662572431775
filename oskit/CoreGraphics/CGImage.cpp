#include "CoreGraphics/CGImage.h"

#include "CoreGraphics/ImageDecoders.h"

#include <atomic>
#include <cstring>

struct CGImage {
    std::atomic<int> references{1};
    coregraphics::DecodedImage decoded;
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    ~CGImage() { CGColorSpaceRelease(space); }
};

namespace coregraphics {

bool isAcceptableImageSize(uint64_t width, uint64_t height) {
    const uint64_t maxSide = 0xFFFF;
    const uint64_t maxPixels = uint64_t(1) << 25;
    return width > 0 && height > 0 && width <= maxSide && height <= maxSide && width * height <= maxPixels;
}

}  // namespace coregraphics

namespace {

struct Format {
    bool (*recognises)(const uint8_t*, size_t);
    bool (*decode)(const uint8_t*, size_t, coregraphics::DecodedImage&);
};

const Format kFormats[] = {
    {coregraphics::isPNG, coregraphics::decodePNG},
    {coregraphics::isJPEG, coregraphics::decodeJPEG},
    {coregraphics::isTIFF, coregraphics::decodeTIFF},
    {coregraphics::isGIF, coregraphics::decodeGIF},
};

}  // namespace

CGImageRef CGImageCreateWithData(const void* bytes, size_t length) {
    const uint8_t* data = static_cast<const uint8_t*>(bytes);
    if (!data) {
        return nullptr;
    }
    coregraphics::DecodedImage decoded;
    bool ok = false;
    for (const Format& format : kFormats) {
        if (format.recognises(data, length)) {
            ok = format.decode(data, length, decoded);
            break;
        }
    }
    if (!ok || decoded.width == 0 || decoded.height == 0) {
        return nullptr;
    }
    CGImage* image = new CGImage();
    image->decoded = std::move(decoded);
    return image;
}

CGImageRef CGImageCreateWithPixels(size_t width, size_t height, const uint8_t* straightRGBA) {
    if (!straightRGBA || !coregraphics::isAcceptableImageSize(width, height)) {
        return nullptr;
    }
    CGImage* image = new CGImage();
    image->decoded.width = unsigned(width);
    image->decoded.height = unsigned(height);
    // The caller's alpha is the image's: it may be anything.
    image->decoded.hasAlpha = true;
    image->decoded.pixels.reset(new uint8_t[image->decoded.byteCount()]);
    std::memcpy(image->decoded.pixels.get(), straightRGBA, image->decoded.byteCount());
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

const uint8_t* CGImageGetPixels(CGImageRef image) { return image ? image->decoded.pixels.get() : nullptr; }
