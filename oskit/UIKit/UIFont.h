#pragma once

#include "CoreGraphics/CGGeometry.h"

#include <memory>
#include <string>

typedef struct FT_FaceRec_* FT_Face;
typedef struct _PangoFontDescription PangoFontDescription;

// A font face at a size in points (one point is one pixel of the bitmap drawn into).
class UIFont {
public:
    // Null when no installed or bundle font has that name.
    static std::shared_ptr<UIFont> fontWithName(const std::string& name, CGFloat size);
    // The system font, Helvetica, served by Liberation Sans; null when it is not installed.
    static std::shared_ptr<UIFont> systemFontOfSize(CGFloat size);
    // Helvetica-Bold; the regular system font when the bold face is not installed.
    static std::shared_ptr<UIFont> boldSystemFontOfSize(CGFloat size);

    const std::string& fontName() const { return name_; }
    std::string familyName() const;
    CGFloat pointSize() const { return size_; }
    // Distance between the baselines of two lines, in whole pixels.
    CGFloat lineHeight() const;
    // Baseline below the top of a line, in whole pixels.
    CGFloat ascender() const;
    // The file the face was loaded from.
    const std::string& filePath() const { return path_; }

    // What text layout asks fontconfig for: this face's family, weight, slant and width at this
    // size in pixels.
    const PangoFontDescription* description() const { return description_.get(); }

    UIFont(const std::string& name, CGFloat size, FT_Face face, const std::string& path,
           PangoFontDescription* description);

private:
    // The face set to this font's size, for its metrics.
    FT_Face sizedFace() const;

    std::string name_;
    CGFloat size_;
    FT_Face face_;
    std::string path_;
    std::shared_ptr<PangoFontDescription> description_;
};
