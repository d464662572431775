#include "PngFile.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace {

bool isOpaque(const uint8_t* data, int stride, int width, int height) {
    for (int y = 0; y < height; ++y) {
        const auto* words = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x)
            if ((words[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// The surface's rows as the file stores them: R, G, B and, unless the image is opaque, straight
// alpha, rounded as cairo's writer rounds (a clear pixel is all zeros).
std::vector<uint8_t> fileRows(const uint8_t* data, int stride, int width, int height, bool opaque) {
    const int channels = opaque ? 3 : 4;
    std::vector<uint8_t> rows(size_t(width) * height * channels);
    uint8_t* out = rows.data();
    for (int y = 0; y < height; ++y) {
        const auto* words = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x, out += channels) {
            const uint32_t pixel = words[x], alpha = pixel >> 24;
            const uint32_t rgb[3] = {(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF};
            for (int c = 0; c < 3; ++c) out[c] = uint8_t(alpha ? (rgb[c] * 255 + alpha / 2) / alpha : 0);
            if (!opaque) out[3] = uint8_t(alpha);
        }
    }
    return rows;
}

// libpng reports a failure by a long jump back here: nothing with a destructor lives in this
// function.
bool writeRows(FILE* file, const uint8_t* rows, int width, int height, bool opaque) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    const size_t rowBytes = size_t(width) * (opaque ? 3 : 4);
    for (int y = 0; y < height; ++y) png_write_row(png, rows + size_t(y) * rowBytes);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::string& path) {
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    if (!data || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) return false;
    const bool opaque = isOpaque(data, stride, width, height);
    const std::vector<uint8_t> rows = fileRows(data, stride, width, height, opaque);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = writeRows(file, rows.data(), width, height, opaque);
    return std::fclose(file) == 0 && written;
}
