#include "UIKit/FontRegistry.h"

#include "Foundation/Log.h"
#include "Foundation/NSBundle.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cctype>

namespace uikit {

namespace {

std::string folded(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::string patternString(FcPattern* pattern, const char* object, int n = 0) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, n, &value) == FcResultMatch ? reinterpret_cast<char*>(value)
                                                                           : std::string();
}

// Whether any value of a string property of the pattern names the wanted face.
bool patternNames(FcPattern* pattern, const char* object, const std::string& wanted) {
    FcChar8* value = nullptr;
    for (int n = 0; FcPatternGetString(pattern, object, n, &value) == FcResultMatch; ++n) {
        if (folded(reinterpret_cast<char*>(value)) == folded(wanted)) {
            return true;
        }
    }
    return false;
}

FontFile fileOf(FcPattern* pattern) {
    int index = 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    return FontFile{patternString(pattern, FC_FILE), index};
}

void addStyle(FcPattern* pattern, const std::string& style) {
    const std::string s = folded(style);
    if (s.find("bold") != std::string::npos) {
        FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    }
    if (s.find("italic") != std::string::npos || s.find("oblique") != std::string::npos) {
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ITALIC);
    }
}

}  // namespace

const char FontRegistry::kSystemFamily[] = "Liberation Sans";

FontRegistry& FontRegistry::shared() {
    static FontRegistry registry;
    return registry;
}

FontRegistry::FontRegistry() {
    FcInit();
    FT_Init_FreeType(&library_);
}

// fontconfig and the layout's font map stay until the process ends: the layout sorts the fonts for
// each font it is asked for on threads of its own, which may still be at work (holding fontconfig's
// caches) when the registry goes.
FontRegistry::~FontRegistry() {
    for (auto& entry : faces_) {
        FT_Done_Face(entry.second);
    }
    FT_Done_FreeType(library_);
}

void FontRegistry::registerFontFile(const std::string& path) {
    FT_Face probe = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &probe) != 0) {
        return;
    }
    const long count = probe->num_faces;
    FT_Done_Face(probe);
    for (int index = 0; index < count; ++index) {
        FT_Face face = this->face(FontFile{path, index});
        if (!face) {
            continue;
        }
        const FontFile file{path, index};
        if (face->family_name) {
            bundleNames_[folded(face->family_name)] = file;
            if (face->style_name) {
                bundleNames_[folded(std::string(face->family_name) + "-" + face->style_name)] = file;
                bundleNames_[folded(std::string(face->family_name) + " " + face->style_name)] = file;
            }
        }
        if (const char* postscript = FT_Get_Postscript_Name(face)) {
            bundleNames_[folded(postscript)] = file;
        }
    }
    FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str()));
    // fontconfig may answer a name with the new face now.
    fontsChanged();
}

void FontRegistry::registerBundleFonts() {
    const NSBundle& bundle = NSBundle::mainBundle();
    if (scanned_ && scannedBundle_ == bundle.bundlePath()) {
        return;
    }
    scanned_ = true;
    scannedBundle_ = bundle.bundlePath();
    const NSPropertyList* fonts = bundle.objectForInfoDictionaryKey("UIAppFonts");
    if (!fonts || fonts->kind() != NSPropertyList::Kind::Array) {
        return;
    }
    for (const NSPropertyList& item : fonts->items()) {
        const std::string path = bundle.pathForResource(item.stringValue(), "", "");
        if (!path.empty()) {
            registerFontFile(path);
        }
    }
}

bool FontRegistry::matchInstalled(const std::string& family, const std::string& style, const std::string& name,
                                  FontFile& out, bool anyFace) {
    const auto key = std::make_tuple(family, style, name, anyFace);
    auto known = installedMatches_.find(key);
    if (known == installedMatches_.end()) {
        FontFile file;
        const bool found = askFontconfig(family, style, name, file, anyFace);
        known = installedMatches_.emplace(key, std::make_pair(found, file)).first;
    }
    if (known->second.first) out = known->second.second;
    return known->second.first;
}

bool FontRegistry::askFontconfig(const std::string& family, const std::string& style, const std::string& name,
                                 FontFile& out, bool anyFace) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    addStyle(pattern, style);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return false;
    }
    // fontconfig always answers with some font: only a face of the asked family counts, unless
    // any face will do.
    const bool named = anyFace || patternNames(match, FC_FAMILY, family) ||
                       patternNames(match, FC_POSTSCRIPT_NAME, name) || patternNames(match, FC_FULLNAME, name);
    if (named) {
        out = fileOf(match);
    }
    if (anyFace && !out.path.empty()) {
        Log::printf(LogLevel::Warning, "no %s font is installed: %s is drawn with %s (%s)", family.c_str(),
                    name.c_str(), patternString(match, FC_FAMILY).c_str(), out.path.c_str());
    }
    FcPatternDestroy(match);
    return named && !out.path.empty();
}

bool FontRegistry::find(const std::string& name, FontFile& out) {
    if (name.empty()) {
        return false;
    }
    registerBundleFonts();
    const auto registered = bundleNames_.find(folded(name));
    if (registered != bundleNames_.end()) {
        out = registered->second;
        return true;
    }
    const size_t dash = name.find('-');
    std::string family = name.substr(0, dash);
    const std::string style = dash == std::string::npos ? std::string() : name.substr(dash + 1);
    const std::string key = folded(family);
    if (key == "helvetica" || key == "helveticaneue" || key == "arial" || key == "arialmt") {
        // The system's own face: without Liberation Sans, any face fontconfig offers, so that no
        // text is left undrawn.
        return matchInstalled(kSystemFamily, style, name, out, false) ||
               matchInstalled(kSystemFamily, style, name, out, true);
    }
    return matchInstalled(family, style, name, out, false);
}

void FontRegistry::fontsChanged() {
    installedMatches_.clear();
    if (fontMap_) {
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fontMap_));
        pango_context_changed(context_);
    }
}

FT_Face FontRegistry::face(const FontFile& file) {
    const auto known = faces_.find(file);
    if (known != faces_.end()) {
        return known->second;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file.path.c_str(), file.index, &face) != 0) {
        face = nullptr;
    }
    faces_[file] = face;
    return face;
}

PangoFontDescription* FontRegistry::describe(const FontFile& file) {
    int count = 0;
    FcPattern* pattern =
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.path.c_str()), file.index, nullptr, &count);
    if (!pattern) {
        return nullptr;
    }
    PangoFontDescription* description = pango_fc_font_description_from_pattern(pattern, FALSE);
    FcPatternDestroy(pattern);
    return description;
}

PangoContext* FontRegistry::layoutContext() {
    registerBundleFonts();
    if (!context_) {
        fontMap_ = pango_cairo_font_map_new();
        context_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
    }
    return context_;
}

}  // namespace uikit
