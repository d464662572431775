#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A presented frame as RGBA bytes, rows from the top.
struct PresentedFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return rgba.empty(); }
    // The colour at (x, y) pixels from the top-left corner, as 0xRRGGBBAA.
    std::uint32_t pixel(int x, int y) const;
    bool writePNG(const std::string& path) const;
};
