#include "UIKit/UIFont.h"

#include "UIKit/FontRegistry.h"

#include <cmath>

std::shared_ptr<UIFont> UIFont::fontWithName(const std::string& name, CGFloat size) {
    uikit::FontFile file;
    uikit::FontRegistry& registry = uikit::FontRegistry::shared();
    if (size <= 0 || !registry.find(name, file)) {
        return nullptr;
    }
    FT_Face face = registry.face(file);
    if (!face) {
        return nullptr;
    }
    return std::make_shared<UIFont>(name, size, face, file.path);
}

std::shared_ptr<UIFont> UIFont::systemFontOfSize(CGFloat size) { return fontWithName("Helvetica", size); }

std::shared_ptr<UIFont> UIFont::boldSystemFontOfSize(CGFloat size) {
    std::shared_ptr<UIFont> bold = fontWithName("Helvetica-Bold", size);
    return bold ? bold : systemFontOfSize(size);
}

UIFont::UIFont(const std::string& name, CGFloat size, FT_Face face, const std::string& path)
    : name_(name), size_(size), face_(face), path_(path) {}

std::string UIFont::familyName() const { return face_->family_name ? face_->family_name : ""; }

FT_Face UIFont::sizedFace(FT_Face face) const {
    FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(size_ * 64)), 72, 72);
    return face;
}

CGFloat UIFont::lineHeight() const { return std::ceil(sizedFace(face_)->size->metrics.height / 64.0); }

CGFloat UIFont::ascender() const { return std::round(sizedFace(face_)->size->metrics.ascender / 64.0); }
