#pragma once

#include "CoreGraphics/CGColorSpace.h"

#include <cstddef>
#include <cstdint>

enum CGImageAlphaInfo : uint32_t {
    kCGImageAlphaNone = 0,
    kCGImageAlphaPremultipliedLast = 1,
    kCGImageAlphaPremultipliedFirst = 2,
    kCGImageAlphaLast = 3,
    kCGImageAlphaFirst = 4,
    kCGImageAlphaNoneSkipLast = 5,
    kCGImageAlphaNoneSkipFirst = 6,
    kCGImageAlphaOnly = 7,
};

enum : uint32_t {
    kCGBitmapAlphaInfoMask = 0x1F,
    kCGBitmapByteOrder32Big = 4u << 12,
};

// A decoded image: 8-bit RGBA pixels with straight alpha, rows top to bottom.
struct CGImage;
typedef CGImage* CGImageRef;

// Decodes PNG, JPEG, TIFF or GIF data, telling the format from the bytes; null for anything else,
// a damaged file or one too large to decode.
CGImageRef CGImageCreateWithData(const void* bytes, size_t length);
// An image of the given straight-alpha RGBA pixels (width x height x 4 bytes, rows top to
// bottom), copied; null for an unacceptable size or no pixels.
CGImageRef CGImageCreateWithPixels(size_t width, size_t height, const uint8_t* straightRGBA);
CGImageRef CGImageRetain(CGImageRef image);
// Null is ignored.
void CGImageRelease(CGImageRef image);

size_t CGImageGetWidth(CGImageRef image);
size_t CGImageGetHeight(CGImageRef image);
// kCGImageAlphaLast for images with an alpha channel or a transparent colour and for images made
// from pixels, else kCGImageAlphaNone (the decoder made every pixel opaque).
CGImageAlphaInfo CGImageGetAlphaInfo(CGImageRef image);
// Owned by the image.
CGColorSpaceRef CGImageGetColorSpace(CGImageRef image);
// width x height x 4 bytes, R, G, B, A, straight alpha; owned by the image.
const uint8_t* CGImageGetPixels(CGImageRef image);
