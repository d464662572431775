#include "Placeholder.h"

#include <algorithm>
#include <cmath>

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

// The glyph filled with the entry's colour; outlined in a dark line when asked (a character map's
// glyphs, laid over any picture), plain like every button's writing otherwise (a button's word).
void drawGlyph(cairo_t* cr, const ArtEntry& entry, const std::string& glyph, double x, double y, double w, double h,
               bool outlined) {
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
    if (!outlined) {
        cairo_fill(cr);
        return;
    }
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.08, 0.06, 0.04);
    cairo_set_line_width(cr, std::max(1.0, h / 20));
    cairo_stroke(cr);
}

void drawGlyphStrip(cairo_t* cr, const ArtEntry& entry, double x, double y, double w, double h) {
    const std::string glyphs = entry.caption.substr(1, entry.caption.size() - 2);
    const double cell = w / double(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i)
        drawGlyph(cr, entry, glyphs.substr(i, 1), x + cell * double(i), y, cell, h, true);
}

double lighter(double c, double share) { return c + (1 - c) * share; }

// A figure of a person in its frame: a head and shoulders in a darker shade of the colour on a
// ground a little darker than the colour, in a lighter rim, the figure's initial written light on its head, so that
// light writing laid over a card's corners reads on it as on a plain panel.
void drawFigure(cairo_t* cr, const ArtEntry& entry, double x, double y, double w, double h) {
    const double r = channel(entry.colour, 16), g = channel(entry.colour, 8), b = channel(entry.colour, 0);
    cairo_set_source_rgb(cr, r * 0.75, g * 0.75, b * 0.75);
    cairo_paint(cr);
    const double rim = std::max(2.0, std::min(w, h) / 24);
    cairo_set_source_rgb(cr, lighter(r, 0.4), lighter(g, 0.4), lighter(b, 0.4));
    cairo_set_line_width(cr, rim);
    cairo_rectangle(cr, x + rim / 2, y + rim / 2, w - rim, h - rim);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, r * 0.45, g * 0.45, b * 0.45);
    cairo_arc(cr, x + w / 2, y + h * 0.34, std::min(w, h) * 0.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h);
    cairo_scale(cr, w * 0.42, h * 0.42);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    ArtEntry initial = entry;
    initial.caption = entry.caption.substr(1);
    initial.colour = 0;  // written light, as on a dark ground
    drawCaption(cr, initial, x + w * 0.34, y + h * 0.2, w * 0.32, h * 0.28);
}

// A shape on a clear ground, as a cloud, a drop of water or a wave stands over what is behind it:
// an oval of the colour with a lighter gleam.
void drawShape(cairo_t* cr, const ArtEntry& entry, double x, double y, double w, double h) {
    const double r = channel(entry.colour, 16), g = channel(entry.colour, 8), b = channel(entry.colour, 0);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, x + w * 0.38, y + h * 0.36);
    cairo_scale(cr, w * 0.22, h * 0.16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, lighter(r, 0.5), lighter(g, 0.5), lighter(b, 0.5));
    cairo_fill(cr);
}

// A land under a sky: the sky lightening towards the horizon, a pale sun and two rows of hills
// in darker shades of the colour.
void drawLand(cairo_t* cr, const ArtEntry& entry, double x, double y, double w, double h) {
    const double r = channel(entry.colour, 16), g = channel(entry.colour, 8), b = channel(entry.colour, 0);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(sky, 0, r * 0.6, g * 0.6, b * 0.6);
    cairo_pattern_add_color_stop_rgb(sky, 0.65, lighter(r, 0.35), lighter(g, 0.35), lighter(b, 0.35));
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, lighter(r, 0.7), lighter(g, 0.7), lighter(b, 0.5));
    cairo_arc(cr, x + w * 0.72, y + h * 0.3, std::min(w, h) * 0.08, 0, 2 * M_PI);
    cairo_fill(cr);
    const double shades[] = {0.5, 0.3};
    for (int row = 0; row < 2; ++row) {
        cairo_set_source_rgb(cr, r * shades[row], g * shades[row], b * shades[row]);
        for (int hill = -1; hill < 4; ++hill) {
            cairo_save(cr);
            cairo_translate(cr, x + w * (hill + 0.5 * row) / 2.5, y + h * (0.75 + 0.1 * row));
            cairo_scale(cr, w * 0.32, h * 0.16);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, x, y + h * (0.75 + 0.1 * row), w, h);
        cairo_fill(cr);
    }
}

// An ornamental bar, alike both ways up: the colour between two light lines along its long sides
// and a row of diamonds along its middle.
void drawBar(cairo_t* cr, const ArtEntry& entry, double x, double y, double w, double h) {
    const double r = channel(entry.colour, 16), g = channel(entry.colour, 8), b = channel(entry.colour, 0);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    const double line = std::max(1.0, h / 8);
    cairo_set_source_rgb(cr, lighter(r, 0.5), lighter(g, 0.5), lighter(b, 0.5));
    cairo_rectangle(cr, x, y + line, w, line);
    cairo_rectangle(cr, x, y + h - 2 * line, w, line);
    cairo_fill(cr);
    const double half = h / 2 - 2 * line;
    for (double cx = x + h; half > 0 && cx < x + w; cx += 3 * h) {
        cairo_move_to(cr, cx - half, y + h / 2);
        cairo_line_to(cr, cx, y + h / 2 - half);
        cairo_line_to(cr, cx + half, y + h / 2);
        cairo_line_to(cr, cx, y + h / 2 + half);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

// The drawings a caption's first character asks for instead of writing.
bool drawDrawing(cairo_t* cr, const ArtEntry& entry, double x, double y, double w, double h) {
    const std::string& c = entry.caption;
    if (c.size() > 2 && c.front() == kWordMark && c.back() == kWordMark)
        drawGlyph(cr, entry, c.substr(1, c.size() - 2), x, y, w, h, false);
    else if (c.size() >= 2 && c[0] == kFigureMark)
        drawFigure(cr, entry, x, y, w, h);
    else if (c == kShapeCaption)
        drawShape(cr, entry, x, y, w, h);
    else if (c == kLandCaption)
        drawLand(cr, entry, x, y, w, h);
    else if (c == kBarCaption)
        drawBar(cr, entry, x, y, w, h);
    else
        return false;
    return true;
}

}  // namespace

void drawPlaceholder(cairo_t* cr, const ArtEntry& placed, double x, double y) {
    const double r = channel(placed.colour, 16), g = channel(placed.colour, 8), b = channel(placed.colour, 0);
    // What is drawn stands between the clear sides, under the clear top.
    ArtEntry entry = placed;
    entry.width -= 2 * placed.clearSides;
    x += placed.clearSides;
    entry.height -= placed.clearTop;
    y += placed.clearTop;
    const double w = entry.width, h = entry.height;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    if (isGlyphStrip(entry.caption)) {
        drawGlyphStrip(cr, entry, x, y, w, h);
        cairo_restore(cr);
        return;
    }
    if (drawDrawing(cr, entry, x, y, w, h)) {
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
