#include "GLES/PresentedFrame.h"

#include <png.h>

#include <cstdio>

std::uint32_t PresentedFrame::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

bool PresentedFrame::writePNG(const std::string& path) const {
    if (empty()) {
        return false;
    }
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
    if (!written) {
        std::fprintf(stderr, "oskit: cannot write %s: %s\n", path.c_str(), image.message);
    }
    png_image_free(&image);
    return written;
}
