#include "BitmapFont.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "PngFile.h"

namespace {

const int kGap = 1;
const unsigned kFirst = 32, kLast = 126;

struct Glyph {
    unsigned id;
    int x, y, width, height, xoffset, yoffset, xadvance;
};

// The file of the best match of the fontconfig pattern; empty when there is none.
std::string fontFile(const std::string& pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return "";
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    return file;
}

class FontPage {
public:
    FontPage(FT_Face face, const ArtEntry& entry) : m_face(face), m_entry(entry) {}

    bool render(const std::string& pngPath, std::vector<Glyph>& glyphs, int& width, int& height) {
        width = height = 256;
        while (!layout(width, height, glyphs)) {
            if (width > 2048) return false;
            (width == height ? width : height) *= 2;
        }
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (const Glyph& glyph : glyphs) {
            if (FT_Load_Char(m_face, glyph.id, FT_LOAD_RENDER)) continue;
            const FT_Bitmap& bitmap = m_face->glyph->bitmap;
            for (unsigned row = 0; row < bitmap.rows; ++row)
                for (unsigned column = 0; column < bitmap.width; ++column)
                    pixel(data, stride, glyph.x + static_cast<int>(column), glyph.y + static_cast<int>(row),
                          bitmap.buffer[row * bitmap.pitch + column]);
        }
        cairo_surface_mark_dirty(surface);
        const bool written = writePng(surface, pngPath);
        cairo_surface_destroy(surface);
        return written;
    }

private:
    // Places every glyph on shelves of the page; false when the page is too small.
    bool layout(int width, int height, std::vector<Glyph>& glyphs) {
        glyphs.clear();
        const int base = static_cast<int>(m_face->size->metrics.ascender >> 6);
        int x = 0, y = 0, shelf = 0;
        for (unsigned id = kFirst; id <= kLast; ++id) {
            if (FT_Load_Char(m_face, id, FT_LOAD_DEFAULT)) continue;
            FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_NORMAL);
            const FT_GlyphSlot slot = m_face->glyph;
            const int w = static_cast<int>(slot->bitmap.width), h = static_cast<int>(slot->bitmap.rows);
            if (x + w > width) {
                x = 0;
                y += shelf + kGap;
                shelf = 0;
            }
            if (y + h > height) return false;
            glyphs.push_back(
                {id, x, y, w, h, slot->bitmap_left, base - slot->bitmap_top, static_cast<int>(slot->advance.x >> 6)});
            x += w + kGap;
            shelf = std::max(shelf, h);
        }
        return true;
    }

    // The font colour at the glyph's coverage, premultiplied as the surface keeps it.
    void pixel(unsigned char* data, int stride, int x, int y, unsigned coverage) {
        auto* word = reinterpret_cast<uint32_t*>(data + y * stride) + x;
        auto scaled = [&](int shift) { return ((m_entry.colour >> shift) & 0xFF) * coverage / 255; };
        *word = (coverage << 24) | (scaled(16) << 16) | (scaled(8) << 8) | scaled(0);
    }

    FT_Face m_face;
    const ArtEntry& m_entry;
};

std::string description(FT_Face face, const ArtEntry& entry, const std::string& page, int width, int height,
                        const std::vector<Glyph>& glyphs) {
    std::ostringstream fnt;
    fnt << "info face=\"" << face->family_name << "\" size=" << entry.height << " bold=0 italic=0 charset=\"\" "
        << "unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=" << kGap << "," << kGap << "\n"
        << "common lineHeight=" << (face->size->metrics.height >> 6) << " base=" << (face->size->metrics.ascender >> 6)
        << " scaleW=" << width << " scaleH=" << height << " pages=1 packed=0\n"
        << "page id=0 file=\"" << page << "\"\n"
        << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs)
        fnt << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.width << " height=" << g.height
            << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance
            << " page=0 chnl=15\n";
    return fnt.str();
}

bool writeFont(FT_Library library, const ArtEntry& entry, const std::string& directory, std::string& error) {
    const std::string file = fontFile(entry.caption);
    FT_Face face = nullptr;
    if (file.empty() || FT_New_Face(library, file.c_str(), 0, &face))
        return error = entry.name + ": no font for " + entry.caption, false;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(entry.height));
    const std::string stem = entry.name.size() > 4 ? entry.name.substr(0, entry.name.size() - 4) : entry.name;
    const std::string page = stem.substr(stem.rfind('/') + 1) + ".png";
    std::vector<Glyph> glyphs;
    int width = 0, height = 0;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(directory + "/" + entry.name).parent_path(), ignored);
    bool ok = FontPage(face, entry).render(directory + "/" + stem + ".png", glyphs, width, height);
    if (ok) {
        std::ofstream out(directory + "/" + entry.name, std::ios::binary);
        out << description(face, entry, page, width, height, glyphs);
        ok = static_cast<bool>(out);
    }
    FT_Done_Face(face);
    if (!ok) error = directory + "/" + entry.name + ": cannot be written";
    return ok;
}

}  // namespace

bool writeBitmapFonts(const std::vector<ArtEntry>& fonts, const std::string& directory, std::string& error) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) return error = "FreeType cannot start", false;
    bool ok = true;
    for (const ArtEntry& font : fonts) {
        if (font.name.size() < 5 || font.name.compare(font.name.size() - 4, 4, ".fnt") != 0) {
            error = font.name + ": a bitmap font's name ends in .fnt";
            ok = false;
        }
        if (!ok || !writeFont(library, font, directory, error)) {
            ok = false;
            break;
        }
    }
    FT_Done_FreeType(library);
    return ok;
}
