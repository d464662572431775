#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace coregraphics {

// Straight-alpha RGBA pixels of one decoded file.
struct DecodedImage {
    uint32_t width = 0;
    uint32_t height = 0;
    bool hasAlpha = false;
    std::vector<uint8_t> pixels;
};

bool isPNG(const uint8_t* bytes, size_t length);
bool isJPEG(const uint8_t* bytes, size_t length);
bool decodePNG(const uint8_t* bytes, size_t length, DecodedImage& out);
bool decodeJPEG(const uint8_t* bytes, size_t length, DecodedImage& out);

}  // namespace coregraphics
