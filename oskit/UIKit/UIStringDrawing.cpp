#include "UIKit/UIStringDrawing.h"

#include "Foundation/UTF8.h"
#include "UIKit/FontRegistry.h"
#include "UIKit/UIGraphics.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace {

size_t glyphsLaidOut = 0;

using LayoutHandle = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// The text laid out, of which only the first lines count.
struct TextLayout {
    LayoutHandle layout{nullptr, g_object_unref};
    std::vector<PangoLayoutLine*> lines;
};

// How many lines fit in the height, at least one; no limit without a height.
size_t linesThatFit(const UIFont& font, CGFloat height) {
    const CGFloat lineHeight = font.lineHeight();
    if (height <= 0 || lineHeight <= 0) {
        return SIZE_MAX;
    }
    return std::max<size_t>(1, size_t(std::min<CGFloat>(std::floor(height / lineHeight), CGFloat(SIZE_MAX / 2))));
}

size_t glyphsOf(PangoLayout* layout) {
    size_t glyphs = 0;
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
            glyphs += size_t(static_cast<PangoGlyphItem*>(run->data)->glyphs->num_glyphs);
        }
    }
    return glyphs;
}

// Whether a line may not begin with the character: closing marks (，。、」）and the like), and
// the marks that end a sentence or sit inside a number (！？ , . : ;).
bool closesText(gunichar c) {
    switch (g_unichar_break_type(c)) {
        case G_UNICODE_BREAK_CLOSE_PUNCTUATION:
        case G_UNICODE_BREAK_CLOSE_PARANTHESIS:
        case G_UNICODE_BREAK_EXCLAMATION:
        case G_UNICODE_BREAK_INFIX_SEPARATOR:
            return true;
        default:
            return false;
    }
}

// A closing mark stays on the line of the character before it. Where a word and its mark are
// wider than the box, the layout breaks between characters, which its rules for breaks between
// words do not govern: no break is allowed between the two.
void keepClosingMarksOnTheirLine(PangoLayout* layout, const std::string& text) {
    PangoAttrList* attributes = nullptr;
    const char* begin = text.c_str();
    for (const char* at = begin; *at; at = g_utf8_next_char(at)) {
        if (at == begin || !closesText(g_utf8_get_char(at))) continue;
        if (!attributes) attributes = pango_attr_list_new();
        PangoAttribute* together = pango_attr_allow_breaks_new(FALSE);
        together->start_index = guint(g_utf8_find_prev_char(begin, at) - begin);
        together->end_index = guint(g_utf8_next_char(at) - begin);
        pango_attr_list_insert(attributes, together);
    }
    if (!attributes) return;
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

LayoutHandle layoutOf(const std::string& text, const UIFont& font, CGFloat width) {
    LayoutHandle layout(pango_layout_new(uikit::FontRegistry::shared().layoutContext()), g_object_unref);
    pango_layout_set_font_description(layout.get(), font.description());
    if (width > 0 && width < 1e9) {
        pango_layout_set_width(layout.get(), int(std::floor(width)) * PANGO_SCALE);
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        keepClosingMarksOnTheirLine(layout.get(), text);
    }
    pango_layout_set_text(layout.get(), text.data(), int(text.size()));
    glyphsLaidOut += glyphsOf(layout.get());
    return layout;
}

// Bytes of the text likely to fill the lines and start one more: three bytes per point of the
// font's size across the width (Latin letters are about half as wide as high, ideographs as wide,
// at three bytes), a little more than most text needs.
size_t firstGuess(const UIFont& font, CGFloat width, size_t maxLines) {
    const size_t perLine = width > 0 && width < 1e9 ? size_t(3 * width / std::max<CGFloat>(font.pointSize(), 1)) : 256;
    return (std::min<size_t>(maxLines, 1 << 20) + 1) * (perLine + 1);
}

// Lays out the lines that fit in the height. A text longer than those lines is laid out only as
// far as a part of it that runs past them, the part grown by what the lines laid out so far hold:
// the work is bounded by the height, not by the text.
TextLayout layout(const std::string& text, const UIFont& font, CGFloat width, CGFloat height) {
    const size_t maxLines = linesThatFit(font, height);
    TextLayout out;
    for (size_t take = firstGuess(font, width, maxLines);;) {
        const bool whole = take >= text.size();
        const std::string_view part =
            whole ? std::string_view(text) : std::string_view(text).substr(0, utf8::boundaryAtOrBefore(text, take));
        out.layout = layoutOf(utf8::valid(part), font, width);
        const size_t lines = size_t(std::max(1, pango_layout_get_line_count(out.layout.get())));
        if (whole || lines > maxLines) {
            break;
        }
        const double grown = double(take) / double(lines) * (double(maxLines) + 1) * 1.25 + 16;
        take = size_t(std::min(grown, double(text.size())));
    }
    for (GSList* line = pango_layout_get_lines_readonly(out.layout.get()); line && out.lines.size() < maxLines;
         line = line->next) {
        out.lines.push_back(static_cast<PangoLayoutLine*>(line->data));
    }
    return out;
}

// Whole pixels from the line's start to the end of its last character that is not a space.
int inkedWidth(PangoLayoutLine* line) {
    const char* text = pango_layout_get_text(line->layout);
    int end = line->start_index + line->length;
    while (end > line->start_index) {
        const int previous = int(g_utf8_find_prev_char(text + line->start_index, text + end) - text);
        if (!g_unichar_isspace(g_utf8_get_char(text + previous))) {
            break;
        }
        end = previous;
    }
    if (end == line->start_index) {
        return 0;
    }
    int x = 0;
    pango_layout_line_index_to_x(line, int(g_utf8_find_prev_char(text, text + end) - text), TRUE, &x);
    return int(std::ceil(double(x) / PANGO_SCALE));
}

CGSize sizeOf(const TextLayout& text, const UIFont& font) {
    int widest = 0;
    for (PangoLayoutLine* line : text.lines) {
        widest = std::max(widest, inkedWidth(line));
    }
    return CGSizeMake(widest, text.lines.size() * font.lineHeight());
}

// The part of the rectangle grown by pad that the visible area (same space) covers, in whole
// pixels from the grown rectangle's top-left corner; x1 and y1 exclusive.
struct MaskArea {
    int x0, y0, x1, y1;
};

MaskArea maskArea(CGRect rect, int pad, CGRect visible) {
    const CGFloat left = rect.origin.x - pad;
    const CGFloat top = rect.origin.y - pad;
    const CGFloat width = std::ceil(rect.size.width) + 2 * pad;
    const CGFloat height = std::ceil(rect.size.height) + 2 * pad;
    auto clampTo = [](CGFloat v, CGFloat limit) { return int(std::clamp<CGFloat>(v, 0, limit)); };
    return {clampTo(std::floor(visible.origin.x - left), width), clampTo(std::floor(visible.origin.y - top), height),
            clampTo(std::ceil(visible.origin.x + visible.size.width - left), width),
            clampTo(std::ceil(visible.origin.y + visible.size.height - top), height)};
}

// An A8 surface a mask is rendered into, and its drawing state.
class MaskSurface {
public:
    MaskSurface(int width, int height)
        : m_surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)), m_cairo(cairo_create(m_surface)) {}
    ~MaskSurface() {
        cairo_destroy(m_cairo);
        cairo_surface_destroy(m_surface);
    }
    MaskSurface(const MaskSurface&) = delete;
    MaskSurface& operator=(const MaskSurface&) = delete;

    cairo_t* cairo() const { return m_cairo; }
    // The coverage, row after row without padding.
    std::vector<uint8_t> coverage() const {
        cairo_surface_flush(m_surface);
        const int width = cairo_image_surface_get_width(m_surface);
        const int height = cairo_image_surface_get_height(m_surface);
        const int stride = cairo_image_surface_get_stride(m_surface);
        const unsigned char* data = cairo_image_surface_get_data(m_surface);
        std::vector<uint8_t> out(size_t(width) * height);
        for (int row = 0; row < height; ++row) {
            std::copy(data + size_t(row) * stride, data + size_t(row) * stride + width,
                      out.begin() + long(row) * width);
        }
        return out;
    }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_cairo;
};

int alignedOffset(UITextAlignment alignment, CGFloat width, int lineWidth) {
    if (alignment == UITextAlignmentCenter) {
        return int(std::floor((width - lineWidth) / 2));
    }
    if (alignment == UITextAlignmentRight) {
        return int(std::floor(width - lineWidth));
    }
    return 0;
}

}  // namespace

CGSize UIStringSizeWithFont(const std::string& text, const UIFont& font, CGSize constrained, UILineBreakMode) {
    return sizeOf(layout(text, font, constrained.width, constrained.height), font);
}

size_t UIStringGlyphsLaidOut() { return glyphsLaidOut; }

std::vector<std::string> UIStringLines(const std::string& text, const UIFont& font, CGFloat width) {
    const TextLayout laidOut = layout(text, font, width, 0);
    const char* laidText = pango_layout_get_text(laidOut.layout.get());
    std::vector<std::string> lines;
    for (PangoLayoutLine* line : laidOut.lines) {
        lines.emplace_back(laidText + line->start_index, size_t(line->length));
    }
    return lines;
}

std::string UIStringFamilyAt(const std::string& text, size_t offset, const UIFont& font) {
    const TextLayout laidOut = layout(text, font, 0, 0);
    for (PangoLayoutLine* line : laidOut.lines) {
        for (GSList* run = line->runs; run; run = run->next) {
            const PangoItem* item = static_cast<PangoGlyphItem*>(run->data)->item;
            if (offset >= size_t(item->offset) && offset < size_t(item->offset + item->length)) {
                PangoFontDescription* description = pango_font_describe(item->analysis.font);
                const std::string family = pango_font_description_get_family(description);
                pango_font_description_free(description);
                return family;
            }
        }
    }
    return std::string();
}

CGSize UIStringDrawInRect(const std::string& text, CGRect rect, const UIFont& font, UILineBreakMode,
                          UITextAlignment alignment) {
    CGContextRef context = UIGraphicsGetCurrentContext();
    if (!context) {
        return CGSizeMake(0, 0);
    }
    const TextLayout laidOut = layout(text, font, rect.size.width, rect.size.height);
    const CGTextDrawingMode mode = CGContextGetTextDrawingMode(context);
    const CGFloat lineWidth = CGContextGetLineWidth(context);
    const bool stroked = (mode == kCGTextStroke || mode == kCGTextFillStroke) && lineWidth > 0;
    // The masks reach past the rectangle by the stroke and a little more for overhanging glyphs,
    // and cover only what the clip lets through.
    const int pad = int(std::ceil(lineWidth)) + 4;
    const MaskArea area = maskArea(rect, pad, CGContextGetClipBoundingBox(context));
    CGTextMasks masks;
    masks.width = area.x1 - area.x0;
    masks.height = area.y1 - area.y0;
    if (masks.width <= 0 || masks.height <= 0) {
        return sizeOf(laidOut, font);
    }
    MaskSurface fill(masks.width, masks.height);
    MaskSurface stroke(stroked ? masks.width : 1, stroked ? masks.height : 1);
    cairo_set_line_width(stroke.cairo(), lineWidth);
    cairo_set_line_cap(stroke.cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(stroke.cairo(), CAIRO_LINE_JOIN_ROUND);
    const int lineHeight = int(font.lineHeight());
    const int ascender = int(font.ascender());
    for (size_t i = 0; i < laidOut.lines.size(); ++i) {
        // Line tops from the masks' first row; a line a whole line height clear of them is skipped.
        const int top = pad + int(i) * lineHeight - area.y0;
        if (top + 2 * lineHeight <= 0 || top - lineHeight >= masks.height) {
            continue;
        }
        PangoLayoutLine* line = laidOut.lines[i];
        const int x = pad + alignedOffset(alignment, rect.size.width, inkedWidth(line)) - area.x0;
        cairo_move_to(fill.cairo(), x, top + ascender);
        pango_cairo_show_layout_line(fill.cairo(), line);
        if (stroked) {
            cairo_move_to(stroke.cairo(), x, top + ascender);
            pango_cairo_layout_line_path(stroke.cairo(), line);
            cairo_stroke(stroke.cairo());
        }
    }
    masks.fill = fill.coverage();
    if (stroked) {
        masks.stroke = stroke.coverage();
    }
    CGContextDrawTextMasks(context, CGPointMake(rect.origin.x - pad + area.x0, rect.origin.y - pad + area.y0), masks);
    return sizeOf(laidOut, font);
}
