#include "UIKit/UIStringDrawing.h"

#include "UIKit/FontRegistry.h"
#include "UIKit/UIGraphics.h"

#include <ft2build.h>
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

size_t glyphsLaidOut = 0;

struct PlacedGlyph {
    FT_Face face;
    FT_UInt index;
    FT_Pos x;        // pen position from the line start, 26.6
    FT_Pos advance;  // 26.6
    bool space;
};

struct Line {
    std::vector<PlacedGlyph> glyphs;
    FT_Pos width = 0;  // up to the end of the last glyph that is not a space
};

// Code points of UTF-8 text; a malformed byte stands for itself.
std::vector<unsigned long> codepoints(const std::string& text) {
    std::vector<unsigned long> out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        unsigned long cp = extra == 0 ? lead : (lead & (0x3F >> extra));
        bool valid = i + extra < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(valid ? cp : lead);
        i += valid ? extra + 1 : 1;
    }
    return out;
}

// Ideographs and kana break anywhere.
bool breaksAnywhere(unsigned long cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

void measure(Line& line) {
    line.width = 0;
    for (const PlacedGlyph& g : line.glyphs) {
        if (!g.space) {
            line.width = g.x + g.advance;
        }
    }
}

// Moves the glyphs from position cut on into a new line starting at x 0.
Line splitAt(Line& line, size_t cut) {
    Line rest;
    rest.glyphs.assign(line.glyphs.begin() + long(cut), line.glyphs.end());
    line.glyphs.resize(cut);
    const FT_Pos start = rest.glyphs.empty() ? 0 : rest.glyphs.front().x;
    for (PlacedGlyph& g : rest.glyphs) {
        g.x -= start;
    }
    measure(line);
    measure(rest);
    return rest;
}

// Lays out one paragraph after the lines already there, stopping once there are maxLines.
void layoutParagraph(const std::vector<unsigned long>& text, const UIFont& font, FT_Pos limit, size_t maxLines,
                     std::vector<Line>& lines) {
    uikit::FontRegistry& registry = uikit::FontRegistry::shared();
    Line line;
    size_t breakAfter = 0;  // glyphs before this index may end a line
    FT_Pos pen = 0;
    for (unsigned long cp : text) {
        FT_Face face = font.sizedFace(registry.faceForCharacter(font.face(), cp));
        const FT_UInt index = FT_Get_Char_Index(face, cp);
        FT_Pos advance = 0;
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) == 0) {
            advance = face->glyph->advance.x;
        }
        ++glyphsLaidOut;
        const bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
        if (breaksAnywhere(cp) && !line.glyphs.empty()) {
            breakAfter = line.glyphs.size();
        }
        if (limit > 0 && !space && pen + advance > limit && !line.glyphs.empty()) {
            Line rest = splitAt(line, breakAfter > 0 ? breakAfter : line.glyphs.size());
            lines.push_back(line);
            if (lines.size() >= maxLines) {
                return;
            }
            line = rest;
            pen = line.glyphs.empty() ? 0 : line.glyphs.back().x + line.glyphs.back().advance;
            breakAfter = 0;
            while (!line.glyphs.empty() && line.glyphs.front().space) {
                line = splitAt(line, 1);
                pen = line.glyphs.empty() ? 0 : line.glyphs.back().x + line.glyphs.back().advance;
            }
        }
        line.glyphs.push_back(PlacedGlyph{face, index, pen, advance, space});
        pen += advance;
        if (space || breaksAnywhere(cp)) {
            breakAfter = line.glyphs.size();
        }
    }
    measure(line);
    lines.push_back(line);
}

// How many lines fit in the height, at least one; no limit without a height.
size_t linesThatFit(const UIFont& font, CGFloat height) {
    const CGFloat lineHeight = font.lineHeight();
    if (height <= 0 || lineHeight <= 0) {
        return SIZE_MAX;
    }
    return std::max<size_t>(1, size_t(std::min<CGFloat>(std::floor(height / lineHeight), CGFloat(SIZE_MAX / 2))));
}

// Only the lines that fit are laid out: the work is bounded by the height, not by the text.
std::vector<Line> layout(const std::string& text, const UIFont& font, CGFloat width, CGFloat height) {
    const FT_Pos limit = width > 0 && width < 1e9 ? FT_Pos(std::floor(width) * 64) : 0;
    const size_t maxLines = linesThatFit(font, height);
    std::vector<Line> lines;
    std::vector<unsigned long> paragraph;
    for (unsigned long cp : codepoints(text)) {
        if (cp != '\n') {
            paragraph.push_back(cp);
            continue;
        }
        layoutParagraph(paragraph, font, limit, maxLines, lines);
        if (lines.size() >= maxLines) {
            return lines;
        }
        paragraph.clear();
    }
    layoutParagraph(paragraph, font, limit, maxLines, lines);
    return lines;
}

CGSize sizeOf(const std::vector<Line>& lines, const UIFont& font) {
    FT_Pos widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    return CGSizeMake(std::ceil(widest / 64.0), lines.size() * font.lineHeight());
}

// Adds a rendered glyph into a coverage mask, keeping the larger coverage.
void blit(FT_Glyph glyph, int penX, int baseline, int width, int height, std::vector<uint8_t>& mask) {
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return;
    }
    const FT_BitmapGlyph bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& b = bitmap->bitmap;
    for (unsigned row = 0; row < b.rows; ++row) {
        const int y = baseline - bitmap->top + int(row);
        for (unsigned column = 0; column < b.width; ++column) {
            const int x = penX + bitmap->left + int(column);
            if (x >= 0 && y >= 0 && x < width && y < height) {
                uint8_t& cell = mask[size_t(y) * width + x];
                cell = std::max(cell, b.buffer[row * b.pitch + int(column)]);
            }
        }
    }
    FT_Done_Glyph(glyph);
}

struct StrokerHandle {
    FT_Stroker stroker = nullptr;
    ~StrokerHandle() {
        if (stroker) {
            FT_Stroker_Done(stroker);
        }
    }
};

void renderGlyph(const PlacedGlyph& g, const UIFont& font, int penX, int baseline, FT_Stroker stroker,
                 CGTextMasks& masks) {
    FT_Face face = font.sizedFace(g.face);
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(face, g.index, FT_LOAD_DEFAULT) != 0 || FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return;
    }
    if (stroker && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Glyph outline = nullptr;
        if (FT_Glyph_Copy(glyph, &outline) == 0) {
            if (FT_Glyph_Stroke(&outline, stroker, 1) == 0) {
                blit(outline, penX, baseline, masks.width, masks.height, masks.stroke);
            } else {
                FT_Done_Glyph(outline);
            }
        }
    }
    blit(glyph, penX, baseline, masks.width, masks.height, masks.fill);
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

}  // namespace

CGSize UIStringSizeWithFont(const std::string& text, const UIFont& font, CGSize constrained, UILineBreakMode) {
    return sizeOf(layout(text, font, constrained.width, constrained.height), font);
}

size_t UIStringGlyphsLaidOut() { return glyphsLaidOut; }

CGSize UIStringDrawInRect(const std::string& text, CGRect rect, const UIFont& font, UILineBreakMode,
                          UITextAlignment alignment) {
    CGContextRef context = UIGraphicsGetCurrentContext();
    if (!context) {
        return CGSizeMake(0, 0);
    }
    const std::vector<Line> lines = layout(text, font, rect.size.width, rect.size.height);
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
        return sizeOf(lines, font);
    }
    masks.fill.assign(size_t(masks.width) * masks.height, 0);
    StrokerHandle stroke;
    if (stroked) {
        masks.stroke.assign(masks.fill.size(), 0);
        FT_Stroker_New(font.face()->glyph->library, &stroke.stroker);
        FT_Stroker_Set(stroke.stroker, FT_Fixed(std::lround(lineWidth * 32)), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
    const int lineHeight = int(font.lineHeight());
    const int ascender = int(font.ascender());
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line tops from the masks' first row; a line a whole line height clear of them is skipped.
        const int top = pad + int(i) * lineHeight - area.y0;
        if (top + 2 * lineHeight <= 0 || top - lineHeight >= masks.height) {
            continue;
        }
        const Line& line = lines[i];
        const int lineWidthPx = int(std::ceil(line.width / 64.0));
        int offset = 0;
        if (alignment == UITextAlignmentCenter) {
            offset = int(std::floor((rect.size.width - lineWidthPx) / 2));
        } else if (alignment == UITextAlignmentRight) {
            offset = int(std::floor(rect.size.width - lineWidthPx));
        }
        for (const PlacedGlyph& g : line.glyphs) {
            const int penX = pad + offset + int((g.x + 32) >> 6) - area.x0;
            renderGlyph(g, font, penX, top + ascender, stroke.stroker, masks);
        }
    }
    CGContextDrawTextMasks(context, CGPointMake(rect.origin.x - pad + area.x0, rect.origin.y - pad + area.y0), masks);
    return sizeOf(lines, font);
}
