#include "Placeholder.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>

namespace {

double channel(uint32_t colour, int shift) { return ((colour >> shift) & 0xFF) / 255.0; }

// Dark text on light colours, light text on dark ones; shrunk until it fits the inner box.
void drawCaption(cairo_t* cr, const ArtEntry& entry, double x, double y, double w, double h) {
    const double r = channel(entry.colour, 16), g = channel(entry.colour, 8), b = channel(entry.colour, 0);
    const bool light = 0.299 * r + 0.587 * g + 0.114 * b > 0.5;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_text_extents_t extents;
    double fontSize = std::min(h * 0.4, 28.0);
    for (;; fontSize *= 0.9) {
        cairo_set_font_size(cr, fontSize);
        cairo_text_extents(cr, entry.caption.c_str(), &extents);
        if (extents.width <= w - 2 || fontSize < 4) break;
    }
    cairo_set_source_rgb(cr, light ? 0.1 : 1.0, light ? 0.1 : 1.0, light ? 0.1 : 1.0);
    cairo_move_to(cr, x + (w - extents.width) / 2 - extents.x_bearing,
                  y + (h - extents.height) / 2 - extents.y_bearing);
    cairo_show_text(cr, entry.caption.c_str());
}

// A caption in braces is a strip of glyphs, as a character map reads it: each character is written
// in its own cell of equal width, on a clear ground, as tall as the cell lets it, in the colour with
// a dark rim, so that a number made of them reads as a number on whatever it is drawn over.
bool isGlyphStrip(const std::string& caption) {
    return caption.size() > 2 && caption.front() == '{' && caption.back() == '}';
}

void drawGlyph(cairo_t* cr, const ArtEntry& entry, const std::string& glyph, double x, double y, double w, double h) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_text_extents_t extents;
    for (double fontSize = h * 0.85;; fontSize *= 0.9) {
        cairo_set_font_size(cr, fontSize);
        cairo_text_extents(cr, glyph.c_str(), &extents);
        if ((extents.width <= w - 4 && extents.height <= h - 4) || fontSize < 4) break;
    }
    cairo_move_to(cr, x + (w - extents.width) / 2 - extents.x_bearing,
                  y + (h - extents.height) / 2 - extents.y_bearing);
    cairo_text_path(cr, glyph.c_str());
    cairo_set_source_rgb(cr, channel(entry.colour, 16), channel(entry.colour, 8), channel(entry.colour, 0));
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.08, 0.06, 0.04);
    cairo_set_line_width(cr, std::max(1.0, h / 20));
    cairo_stroke(cr);
}

void drawGlyphStrip(cairo_t* cr, const ArtEntry& entry, double x, double y, double w, double h) {
    const std::string glyphs = entry.caption.substr(1, entry.caption.size() - 2);
    const double cell = w / double(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i)
        drawGlyph(cr, entry, glyphs.substr(i, 1), x + cell * double(i), y, cell, h);
}

}  // namespace

void drawPlaceholder(cairo_t* cr, const ArtEntry& placed, double x, double y) {
    const double r = channel(placed.colour, 16), g = channel(placed.colour, 8), b = channel(placed.colour, 0);
    // What is drawn stands between the clear sides.
    ArtEntry entry = placed;
    entry.width -= 2 * placed.clearSides;
    x += placed.clearSides;
    const double w = entry.width, h = entry.height;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (isGlyphStrip(entry.caption)) {
        drawGlyphStrip(cr, entry, x, y, w, h);
        cairo_restore(cr);
        return;
    }
    cairo_set_source_rgb(cr, r * 0.6, g * 0.6, b * 0.6);
    if (entry.caption == kHollowCaption) cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    if (entry.caption == kHollowCaption) {
        // A frame drawn around what shows through it: a rim of the colour, clear inside.
        const double rim = std::min(4.0, std::min(w, h) / 8);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    const double border = std::min(2.0, std::min(w, h) / 8);
    cairo_rectangle(cr, x + border, y + border, w - 2 * border, h - 2 * border);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    if (!entry.caption.empty()) drawCaption(cr, entry, x + border, y + border, w - 2 * border, h - 2 * border);
    cairo_restore(cr);
}

void releaseArtCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}
