#include "devserver/CaptionedPng.h"

#include "Placeholder.h"
#include "platform/CCImage.h"

#include <cairo.h>

namespace devserver {

namespace {

// The caption's plate: this far from the banner's left, right and top edges, and this share of
// its height; the caption's size in points.
const int kPlateMargin = 16;
const double kPlateShare = 0.34;
const int kCaptionSize = 28;

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The caption in white, centred in the box at (x, y), as the client's own labels are drawn (the
// engine's string drawing), laid over what the context shows there.
void writeCaption(cairo_t* cr, const std::string& caption, int x, int y, int width, int height) {
    engine::CCImage text;
    if (!text.initWithStringShadowStroke(caption.c_str(), width, height, engine::CCImage::kAlignCenter, "Helvetica",
                                         kCaptionSize, 1, 1, 1, false, 0, 0, 0, 0, false, 0, 0, 0, 0))
        return;
    // Premultiplied RGBA bytes become cairo's premultiplied ARGB words.
    cairo_surface_t* glyphs = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, text.getWidth(), text.getHeight());
    cairo_surface_flush(glyphs);
    unsigned char* rows = cairo_image_surface_get_data(glyphs);
    const int stride = cairo_image_surface_get_stride(glyphs);
    const unsigned char* from = text.getData();
    for (int row = 0; row < text.getHeight(); ++row) {
        auto* to = reinterpret_cast<uint32_t*>(rows + row * stride);
        for (int column = 0; column < text.getWidth(); ++column, from += 4)
            to[column] = uint32_t(from[3]) << 24 | uint32_t(from[0]) << 16 | uint32_t(from[1]) << 8 | from[2];
    }
    cairo_surface_mark_dirty(glyphs);
    cairo_set_source_surface(cr, glyphs, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(glyphs);
}

}  // namespace

std::string captionedPng(int width, int height, uint32_t rgb, const std::string& caption) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    ArtEntry banner;
    banner.width = width;
    banner.height = height;
    banner.colour = rgb;
    banner.caption = kLandCaption;  // a land under a sky of the colour, the caption's plate over it
    drawPlaceholder(cr, banner, 0, 0);
    ArtEntry plate = banner;
    plate.caption.clear();  // a plain plate
    plate.width = width - 2 * kPlateMargin;
    plate.height = int(height * kPlateShare);
    drawPlaceholder(cr, plate, kPlateMargin, kPlateMargin);
    writeCaption(cr, caption, kPlateMargin, kPlateMargin, plate.width, plate.height);
    cairo_destroy(cr);
    std::string png;
    if (cairo_surface_write_to_png_stream(surface, append, &png) != CAIRO_STATUS_SUCCESS) png.clear();
    cairo_surface_destroy(surface);
    return png;
}

}  // namespace devserver
