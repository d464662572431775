#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "CoreGraphics/PixelBuffer.h"

namespace coregraphics {

// Straight-alpha RGBA pixels of one decoded file.
struct DecodedImage {
    uint32_t width = 0;
    uint32_t height = 0;
    bool hasAlpha = false;
    PixelBuffer pixels;
};

// Whether a decoder may make an image of this size, as the file's header gives it: both sides
// from 1 to 65,535 and at most 2^25 pixels (128 MB of RGBA). Checked before any pixel memory is
// taken, so a header cannot ask for more than that.
bool isAcceptableImageSize(uint64_t width, uint64_t height);

bool isPNG(const uint8_t* bytes, size_t length);
bool isJPEG(const uint8_t* bytes, size_t length);
bool isTIFF(const uint8_t* bytes, size_t length);
bool isGIF(const uint8_t* bytes, size_t length);
bool decodePNG(const uint8_t* bytes, size_t length, DecodedImage& out);
// Grey, RGB, YCbCr and CMYK or YCCK (Adobe's inverted form when the file carries its marker).
bool decodeJPEG(const uint8_t* bytes, size_t length, DecodedImage& out);
// The first image of the file, in any form libtiff's RGBA reader takes.
bool decodeTIFF(const uint8_t* bytes, size_t length, DecodedImage& out);
// The first frame, placed on the file's logical screen; the rest of the screen is transparent.
bool decodeGIF(const uint8_t* bytes, size_t length, DecodedImage& out);

}  // namespace coregraphics
