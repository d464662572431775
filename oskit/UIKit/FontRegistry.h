#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoFontMap PangoFontMap;

namespace uikit {

// A font file and the face index inside it.
struct FontFile {
    std::string path;
    int index = 0;
    bool operator<(const FontFile& other) const { return std::tie(path, index) < std::tie(other.path, other.index); }
};

// The fonts text drawing can use: system fonts found through fontconfig and the fonts the main
// bundle lists under "UIAppFonts", known by their face names; fontconfig knows the bundle fonts
// too, so that text layout finds them by family and falls back from them per character. Main
// thread only.
class FontRegistry {
public:
    static FontRegistry& shared();

    // The file of the face called name ("Family" or "Family-Style", or a bundle font's family,
    // full or PostScript name); false when no installed font has that name. "Helvetica" and
    // "Arial" are served by the metric-compatible Liberation Sans, or, when it is not installed,
    // by the face fontconfig offers instead (logged as a warning once).
    bool find(const std::string& name, FontFile& out);
    // fontconfig's fonts or its configuration changed: names are looked up anew.
    void fontsChanged();
    // The face of a file, loaded once and kept.
    FT_Face face(const FontFile& file);
    // The family, weight, slant and width of a file's face, for text layout to ask for; the
    // caller frees it.
    PangoFontDescription* describe(const FontFile& file);
    // The context text is laid out in: fonts from fontconfig, whole-pixel (hinted) advances,
    // grey antialiasing.
    PangoContext* layoutContext();

private:
    FontRegistry();
    ~FontRegistry();
    FontRegistry(const FontRegistry&) = delete;
    FontRegistry& operator=(const FontRegistry&) = delete;

    void registerBundleFonts();
    void registerFontFile(const std::string& path);
    // fontconfig's answer for a family, a style and a face name, asked once while the fonts stay
    // the same: a label asks for its font each time its text changes.
    // With anyFace, fontconfig's best face for the family is taken whatever family it is.
    bool matchInstalled(const std::string& family, const std::string& style, const std::string& name, FontFile& out,
                        bool anyFace);
    bool askFontconfig(const std::string& family, const std::string& style, const std::string& name, FontFile& out,
                       bool anyFace);

    static const char kSystemFamily[];

    FT_Library library_ = nullptr;
    std::map<FontFile, FT_Face> faces_;
    std::map<std::string, FontFile> bundleNames_;
    std::map<std::tuple<std::string, std::string, std::string, bool>, std::pair<bool, FontFile>> installedMatches_;
    std::string scannedBundle_;
    bool scanned_ = false;
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
};

}  // namespace uikit
