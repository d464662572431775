#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <cairo.h>

#include "CoreGraphics/CGImage.h"
#include "PngFile.h"
#include "testsupport/TempDirectory.h"

namespace {

struct Decoded {
    size_t width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<uint8_t> pixels;
};

// The file as the client's decoder sees it.
Decoded decode(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Decoded d;
    CGImageRef image = CGImageCreateWithData(bytes.data(), bytes.size());
    if (!image) return d;
    d.width = CGImageGetWidth(image);
    d.height = CGImageGetHeight(image);
    d.hasAlpha = CGImageGetAlphaInfo(image) != kCGImageAlphaNone;
    d.pixels.assign(CGImageGetPixels(image), CGImageGetPixels(image) + d.width * d.height * 4);
    CGImageRelease(image);
    return d;
}

// A surface of premultiplied words, each colour at most its alpha.
cairo_surface_t* surfaceOf(int width, int height, bool opaque) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t n = uint32_t(y * width + x);
            const uint32_t alpha = opaque ? 0xFF : (n % 5 == 0 ? 0 : n % 5 == 1 ? 0xFF : (n * 67) % 256);
            const auto channel = [&](uint32_t k) { return alpha ? (n * k + 13) % (alpha + 1) : 0; };
            row[x] = alpha << 24 | channel(29) << 16 | channel(41) << 8 | channel(7);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// What the client decodes from our file is what it decoded from cairo's own: the same straight
// pixels, and an opaque image without an alpha channel (so it becomes an RGB texture as before).
TEST(PngFileTest, TheFileDecodesAsCairosOwnDoes) {
    for (const bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "with alpha");
        TempDirectory dir;
        cairo_surface_t* surface = surfaceOf(23, 9, opaque);
        ASSERT_TRUE(writePng(surface, dir.file("ours.png")));
        ASSERT_EQ(cairo_surface_write_to_png(surface, dir.file("cairo.png").c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
        const Decoded ours = decode(dir.file("ours.png")), theirs = decode(dir.file("cairo.png"));
        ASSERT_EQ(ours.width, 23u);
        EXPECT_EQ(ours.height, 9u);
        EXPECT_EQ(ours.hasAlpha, !opaque);
        EXPECT_EQ(ours.hasAlpha, theirs.hasAlpha);
        EXPECT_EQ(ours.pixels, theirs.pixels);
    }
}

TEST(PngFileTest, AFileThatCannotBeMadeIsReported) {
    TempDirectory dir;
    cairo_surface_t* surface = surfaceOf(2, 2, true);
    EXPECT_FALSE(writePng(surface, dir.file("missing/folder/image.png")));
    cairo_surface_destroy(surface);
}

}  // namespace
