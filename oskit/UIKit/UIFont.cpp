#include "UIKit/UIFont.h"

#include "UIKit/FontRegistry.h"

#include <pango/pango-font.h>

#include <cmath>

std::shared_ptr<UIFont> UIFont::fontWithName(const std::string& name, CGFloat size) {
    uikit::FontFile file;
    uikit::FontRegistry& registry = uikit::FontRegistry::shared();
    if (size <= 0 || !registry.find(name, file)) {
        return nullptr;
    }
    FT_Face face = registry.face(file);
    PangoFontDescription* description = face ? registry.describe(file) : nullptr;
    if (!description) {
        return nullptr;
    }
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    return std::make_shared<UIFont>(name, size, face, file.path, description);
}

std::shared_ptr<UIFont> UIFont::systemFontOfSize(CGFloat size) { return fontWithName("Helvetica", size); }

std::shared_ptr<UIFont> UIFont::boldSystemFontOfSize(CGFloat size) {
    std::shared_ptr<UIFont> bold = fontWithName("Helvetica-Bold", size);
    return bold ? bold : systemFontOfSize(size);
}

UIFont::UIFont(const std::string& name, CGFloat size, FT_Face face, const std::string& path,
               PangoFontDescription* description)
    : name_(name), size_(size), face_(face), path_(path), description_(description, pango_font_description_free) {}

std::string UIFont::familyName() const { return face_->family_name ? face_->family_name : ""; }

FT_Face UIFont::sizedFace() const {
    FT_Set_Char_Size(face_, 0, FT_F26Dot6(std::lround(size_ * 64)), 72, 72);
    return face_;
}

CGFloat UIFont::lineHeight() const { return std::ceil(sizedFace()->size->metrics.height / 64.0); }

CGFloat UIFont::ascender() const { return std::round(sizedFace()->size->metrics.ascender / 64.0); }
