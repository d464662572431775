#include "UIKit/UIFont.h"

#include "CoreGraphics/CGContext.h"
#include "Foundation/Log.h"
#include "Foundation/NSBundle.h"
#include "UIKit/FontRegistry.h"
#include "UIKit/UIGraphics.h"
#include "UIKit/UIStringDrawing.h"
#include "testsupport/TempDirectory.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// fontconfig offers only the fonts of one folder while it lives, as on a machine where only
// those are installed.
class OnlyFontsOf {
public:
    explicit OnlyFontsOf(const char* folder) : m_installed(FcConfigReference(nullptr)) {
        FcConfig* config = FcConfigCreate();
        FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder));
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);
        uikit::FontRegistry::shared().fontsChanged();
    }
    ~OnlyFontsOf() {
        FcConfigSetCurrent(m_installed);
        FcConfigDestroy(m_installed);
        uikit::FontRegistry::shared().fontsChanged();
    }
    OnlyFontsOf(const OnlyFontsOf&) = delete;
    OnlyFontsOf& operator=(const OnlyFontsOf&) = delete;

private:
    FcConfig* m_installed;
};

// How many pixels of a 200 x 40 bitmap the text, drawn in the font, covers.
size_t inkedPixels(const std::string& text, const UIFont& font) {
    std::vector<uint8_t> pixels(200 * 40 * 4, 0);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context = CGBitmapContextCreate(pixels.data(), 200, 40, 8, 200 * 4, space,
                                                 kCGImageAlphaPremultipliedLast | kCGBitmapByteOrder32Big);
    CGColorSpaceRelease(space);
    UIGraphicsPushContext(context);
    UIStringDrawInRect(text, CGRectMake(0, 0, 200, 40), font, UILineBreakModeWordWrap, UITextAlignmentLeft);
    UIGraphicsPopContext();
    CGContextRelease(context);
    size_t inked = 0;
    for (size_t i = 3; i < pixels.size(); i += 4) inked += pixels[i] > 0;
    return inked;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(UIFontTest, WithoutLiberationSansTheSystemFontIsAnyInstalledFaceAndSaysWhich) {
    TempDirectory logs;
    ASSERT_TRUE(Log::setFile(logs.file("log.txt")));
    {
        OnlyFontsOf dejavu("/usr/share/fonts/truetype/dejavu");
        for (std::shared_ptr<UIFont> font :
             {UIFont::systemFontOfSize(13), UIFont::boldSystemFontOfSize(13), UIFont::fontWithName("Helvetica", 13)}) {
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->familyName().rfind("DejaVu", 0), 0u) << font->familyName();
            EXPECT_EQ(UIStringFamilyAt("Network error", 0, *font).rfind("DejaVu", 0), 0u);
            EXPECT_GT(inkedPixels("Network error", *font), 100u);
        }
        EXPECT_EQ(UIFont::fontWithName("Liberation Sans", 13), nullptr);
    }
    Log::setFile("");
    const std::string log = fileText(logs.file("log.txt"));
    EXPECT_NE(log.find("warning: no Liberation Sans font is installed: Helvetica is drawn with DejaVu"),
              std::string::npos)
        << log;
    EXPECT_EQ(UIFont::systemFontOfSize(13)->familyName(), "Liberation Sans");
}

TEST(UIFontTest, NamesResolveToInstalledFamiliesOrNothing) {
    struct Case {
        const char* name;
        const char* family;  // null: no font
    } cases[] = {
        {"Helvetica", "Liberation Sans"}, {"Arial", "Liberation Sans"},    {"Helvetica-Bold", "Liberation Sans"},
        {"DejaVu Serif", "DejaVu Serif"}, {"NoSuchFontAnywhere", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<UIFont> font = UIFont::fontWithName(c.name, 12);
        if (!c.family) {
            EXPECT_EQ(font, nullptr);
            continue;
        }
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->familyName(), c.family);
        EXPECT_EQ(font->pointSize(), 12);
        EXPECT_GT(font->lineHeight(), 12);
    }
    EXPECT_NE(UIFont::fontWithName("Helvetica-Bold", 12)->filePath(),
              UIFont::fontWithName("Helvetica", 12)->filePath());
    EXPECT_EQ(UIFont::systemFontOfSize(9)->familyName(), "Liberation Sans");
}

TEST(UIFontTest, TextIsDrawnWithTheFontsFaceAndCharactersItLacksFallBackToACoveringFont) {
    // fontconfig answers every name with some face: the family the layout really used counts.
    const std::string text = "A\xE4\xB8\xAD";  // "A中"
    for (const char* name : {"Helvetica", "Arial", "Helvetica-Bold"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<UIFont> font = UIFont::fontWithName(name, 12);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(UIStringFamilyAt(text, 0, *font), "Liberation Sans");
        EXPECT_NE(UIStringFamilyAt(text, 1, *font).find("WenQuanYi"), std::string::npos);
        EXPECT_EQ(UIStringFamilyAt(text, 4, *font), "");
    }
    EXPECT_EQ(UIStringFamilyAt("A", 0, *UIFont::fontWithName("DejaVu Serif", 12)), "DejaVu Serif");
}

TEST(UIFontTest, BundleFontsListedInInfoPlistRegisterByFaceName) {
    TempDirectory bundle;
    std::filesystem::create_directories(bundle.file("fonts"));
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", bundle.file("fonts/game.ttf"));
    bundle.write("Info.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>UIAppFonts</key><array><string>fonts/game.ttf</string></array></dict></plist>)");
    NSBundle::setMainBundlePath(bundle.path());
    for (const char* name : {"DejaVu Sans Mono", "DejaVuSansMono", "DejaVuSansMono-Book"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<UIFont> font = UIFont::fontWithName(name, 10);
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->filePath(), bundle.file("fonts/game.ttf"));
        EXPECT_EQ(UIStringFamilyAt("A", 0, *font), "DejaVu Sans Mono");
    }
    EXPECT_EQ(UIFont::fontWithName("game", 10), nullptr);
}

// The bytes of a font file with every name of its family, in the one-byte and the UTF-16 forms
// of its name table, replaced by another of the same length.
std::string renamedFont(const std::string& path, const std::string& from, const std::string& to) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto wide = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            out += '\0';
            out += c;
        }
        return out;
    };
    for (const auto& [old, now] : {std::make_pair(from, to), std::make_pair(wide(from), wide(to))}) {
        for (size_t at = bytes.find(old); at != std::string::npos; at = bytes.find(old, at + old.size())) {
            bytes.replace(at, old.size(), now);
        }
    }
    return bytes;
}

TEST(UIFontTest, ABundleFontOfAFamilyNoSystemFontHasIsTheFaceTextIsDrawnWith) {
    TempDirectory bundle;
    bundle.write("own.ttf", renamedFont("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", "DejaVu Sans Mono",
                                        "Qorvix Sans Mono"));
    bundle.write("Info.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>UIAppFonts</key><array><string>own.ttf</string></array></dict></plist>)");
    ASSERT_EQ(UIFont::fontWithName("Qorvix Sans Mono", 10), nullptr);
    // Text laid out before the bundle is there: the layout must learn of the fonts that come later.
    ASSERT_EQ(UIStringFamilyAt("A", 0, *UIFont::systemFontOfSize(10)), "Liberation Sans");
    NSBundle::setMainBundlePath(bundle.path());
    std::shared_ptr<UIFont> font = UIFont::fontWithName("Qorvix Sans Mono", 10);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->familyName(), "Qorvix Sans Mono");
    EXPECT_EQ(UIStringFamilyAt("A\xE4\xB8\xAD", 0, *font), "Qorvix Sans Mono");
    EXPECT_NE(UIStringFamilyAt("A\xE4\xB8\xAD", 1, *font).find("WenQuanYi"), std::string::npos);
}

}  // namespace
