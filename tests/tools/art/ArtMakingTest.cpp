#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include <webp/decode.h>

#include "ArtList.h"
#include "ImageFiles.h"
#include "Placeholder.h"
#include "SpriteSheet.h"
#include "CoreGraphics/CGImage.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCNS.h"
#include "cocoa/CCString.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

std::string writeList(TempDirectory& dir, const std::string& text) {
    const std::string path = dir.file("list.txt");
    std::ofstream(path) << text;
    return path;
}

TEST(ArtListTest, BadLinesAreNamedByFileAndLine) {
    const struct {
        ArtListKind kind;
        const char* text;
        const char* message;
    } cases[] = {
        {ArtListKind::Pictures, "# frames\na.png 10x10 #ffffff\nb.png 10by10 #ffffff\n",
         ":3: a size is <width>x<height> (1 to 4096), or <width>x<height>:<clear points on each side>[:<clear points "
         "above>]"},
        {ArtListKind::Pictures, "a.png 20x10:10 #ffffff\n",
         ":1: a size is <width>x<height> (1 to 4096), or <width>x<height>:<clear points on each side>[:<clear points "
         "above>]"},
        {ArtListKind::Pictures, "a.png 20x10: #ffffff\n",
         ":1: a size is <width>x<height> (1 to 4096), or <width>x<height>:<clear points on each side>[:<clear points "
         "above>]"},
        {ArtListKind::Pictures, "a.png 20x10:0:10 #ffffff\n",
         ":1: a size is <width>x<height> (1 to 4096), or <width>x<height>:<clear points on each side>[:<clear points "
         "above>]"},
        {ArtListKind::Pictures, "a.png 10x10 white\n", ":1: a colour is #rrggbb"},
        {ArtListKind::Pictures, "a.png 10x10 #ffffff\na.png 20x20 #000000\n", ":2: a.png is listed twice"},
        {ArtListKind::Pictures, "# nothing\n", ": lists nothing"},
        {ArtListKind::Fonts, "f.fnt 500 #ffffff DejaVu Sans\n", ":1: a font size is 4 to 256 pixels"},
        {ArtListKind::Fonts, "f.fnt 20 #ffffff\n", ":1: a font line ends with a fontconfig pattern"},
        {ArtListKind::Pictures, "a.png 10x10 #ffffff avatar_1\n",
         ":1: a caption is what the picture shows, not a file's name: avatar_1"},
        {ArtListKind::Pictures, "a.png 10x10 #ffffff cloud_\n",
         ":1: a caption is what the picture shows, not a file's name: cloud_"},
        {ArtListKind::Pictures, "a.png 10x10 #ffffff\nb.png 10x10 #ffffff water 3\n",
         ":2: a caption is what the picture shows, not a file's name: water 3"},
        {ArtListKind::Pictures, "a.png 10x10 #ffffff frame.png\n",
         ":1: a caption is what the picture shows, not a file's name: frame.png"},
    };
    for (const auto& c : cases) {
        TempDirectory dir;
        const std::string path = writeList(dir, c.text);
        std::vector<ArtEntry> entries;
        std::string error;
        EXPECT_FALSE(readArtList(path, c.kind, entries, error)) << c.text;
        EXPECT_EQ(error, path + c.message);
    }
}

TEST(ArtListTest, APictureWithoutACaptionHasNothingWrittenOnIt) {
    TempDirectory dir;
    std::vector<ArtEntry> entries;
    std::string error;
    ASSERT_TRUE(readArtList(writeList(dir, "icon/gold.png 48x32 #e0c020\nbtn.png 8x8 #000000  Two words\n"),
                            ArtListKind::Pictures, entries, error))
        << error;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].caption, "");
    EXPECT_EQ(entries[0].width, 48);
    EXPECT_EQ(entries[0].height, 32);
    EXPECT_EQ(entries[0].colour, 0xE0C020u);
    EXPECT_EQ(entries[1].caption, "Two words");
}

// What a panel shows at its centre by its caption: nothing on a plain panel ("."), its text on a
// captioned one, and what lies under it through a hollow frame ("[]"), whose rim keeps the colour.
TEST(PlaceholderTest, TheCaptionDecidesWhatTheCentreShows) {
    TempDirectory dir;
    std::vector<ArtEntry> entries;
    std::string error;
    ASSERT_TRUE(readArtList(writeList(dir,
                                      "panel.png 60x40 #204080 .\nnamed.png 60x40 #204080 WWW\n"
                                      "rim.png 60x40 #204080 []\n"),
                            ArtListKind::Pictures, entries, error))
        << error;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].caption, "");
    // Pixels of the middle half that are not the opaque colour, and the opaque colour at an edge.
    const auto paint = [](const ArtEntry& entry, int& otherAtCentre, uint32_t& edge) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
        cairo_t* cr = cairo_create(surface);
        drawPlaceholder(cr, entry, 0, 0);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const auto at = [&](int x, int y) { return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4); };
        otherAtCentre = 0;
        for (int y = entry.height / 4; y < entry.height * 3 / 4; ++y)
            for (int x = entry.width / 4; x < entry.width * 3 / 4; ++x) otherAtCentre += at(x, y) != 0xFF204080u;
        edge = at(1, entry.height / 2);
        cairo_surface_destroy(surface);
    };
    int other = 0;
    uint32_t edge = 0;
    paint(entries[0], other, edge);
    EXPECT_EQ(other, 0);
    paint(entries[1], other, edge);
    EXPECT_GT(other, 20);
    paint(entries[2], other, edge);
    EXPECT_EQ(other, 30 * 20) << "clear inside";
    EXPECT_EQ(edge, 0xFF204080u);
}

// The drawings a caption asks for look like art, not like a panel with writing: a figure shows a
// darker head on its ground and its initial on the head; a shape leaves the corners of
// its box clear; a land is darker at its foot than in its sky; a bar reads the same both ways up.
TEST(PlaceholderTest, DrawingCaptionsDrawFiguresShapesLandsAndBars) {
    const ArtEntry entries[] = {{"figure.png", 120, 160, 0x806050u, "@A"},
                                {"shape.png", 80, 40, 0xe0e8f0u, "~"},
                                {"land.png", 64, 96, 0x3a4a2au, "^"},
                                {"bar.png", 320, 20, 0x806030u, "="}};
    std::vector<std::vector<uint32_t>> drawn;
    for (const ArtEntry& entry : entries) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
        cairo_t* cr = cairo_create(surface);
        drawPlaceholder(cr, entry, 0, 0);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const uint32_t* data = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
        const int stride = cairo_image_surface_get_stride(surface) / 4;
        std::vector<uint32_t> pixels;
        for (int y = 0; y < entry.height; ++y)
            pixels.insert(pixels.end(), data + y * stride, data + y * stride + entry.width);
        drawn.push_back(pixels);
        cairo_surface_destroy(surface);
    }
    const auto green = [](uint32_t argb) { return int((argb >> 8) & 0xFF); };
    const std::vector<uint32_t>& figure = drawn[0];
    EXPECT_LT(green(figure[54 * 120 + 40]), green(figure[54 * 120 + 12])) << "the head is darker than the ground";
    int light = 0;  // the initial's strokes on the head
    for (int y = 32; y < 77; ++y)
        for (int x = 41; x < 79; ++x) light += green(figure[y * 120 + x]) > 0xC0;
    EXPECT_GT(light, 20);
    const std::vector<uint32_t>& shape = drawn[1];
    EXPECT_EQ(shape[0] >> 24, 0u);
    EXPECT_EQ(shape[39 * 80 + 79] >> 24, 0u);
    EXPECT_EQ(shape[20 * 80 + 40] >> 24, 0xFFu);
    const std::vector<uint32_t>& land = drawn[2];
    EXPECT_LT(green(land[94 * 64 + 32]), green(land[50 * 64 + 32]));
    const std::vector<uint32_t>& bar = drawn[3];
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 320; x += 7)
            EXPECT_NEAR(green(bar[y * 320 + x]), green(bar[(19 - y) * 320 + x]), 8) << x << "," << y;
}

// A picture with clear sides is drawn between them, and one with a clear top under it: nothing in
// the clear band, its colour just inside it, at the size it is listed with (a sign laid over the
// end of the text before it; a strip's icon under the room its badge hops into).
TEST(PlaceholderTest, ClearSidesAndTopLeaveTheirBandsOfThePictureClear) {
    struct Point {
        int x, y;
    };
    const struct Case {
        const char* line;
        int width, height, sides, top;
        std::vector<Point> clear, drawn;
    } cases[] = {
        {"arrow.png 50x24:10 #f0d040 >\n",
         50,
         24,
         10,
         0,
         {{0, 0}, {9, 12}, {40, 23}, {49, 12}},
         {{10, 12}, {13, 12}, {36, 12}, {39, 12}}},
        {"icon.png 40x60:0:20 #3060a0 Strength\n",
         40,
         60,
         0,
         20,
         {{0, 0}, {20, 10}, {39, 19}},
         {{1, 21}, {20, 58}, {38, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempDirectory dir;
        std::vector<ArtEntry> entries;
        std::string error;
        ASSERT_TRUE(readArtList(writeList(dir, c.line), ArtListKind::Pictures, entries, error)) << error;
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].width, c.width);
        EXPECT_EQ(entries[0].height, c.height);
        EXPECT_EQ(entries[0].clearSides, c.sides);
        EXPECT_EQ(entries[0].clearTop, c.top);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
        cairo_t* cr = cairo_create(surface);
        drawPlaceholder(cr, entries[0], 0, 0);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const auto alphaAt = [&](const Point& p) {
            return *reinterpret_cast<const uint32_t*>(data + p.y * stride + p.x * 4) >> 24;
        };
        for (const Point& p : c.clear) EXPECT_EQ(alphaAt(p), 0u) << p.x << "," << p.y;
        for (const Point& p : c.drawn) EXPECT_EQ(alphaAt(p), 0xFFu) << p.x << "," << p.y;
        cairo_surface_destroy(surface);
    }
}

// A character map's strip writes each glyph in its own cell, as a label of the map cuts it: every
// cell shows writing at its centre, on a clear ground, and the writing is tall enough to read (a
// number made of the strip reads as digits, not as small marks in a coloured box); a caption
// written across a picture leaves the outer cells bare on the panel's colour.
TEST(PlaceholderTest, AGlyphStripWritesEachCharacterInItsOwnCell) {
    TempDirectory dir;
    std::vector<ArtEntry> entries;
    std::string error;
    ASSERT_TRUE(
        readArtList(writeList(dir, "strip.png 200x32 #f0c040 {0123456789}\nline.png 200x32 #f0c040 0123456789\n"),
                    ArtListKind::Pictures, entries, error))
        << error;
    ASSERT_EQ(entries.size(), 2u);
    struct Cell {
        int writing = 0;    // pixels inside its border that are neither clear nor the panel's colour
        int clear = 0;      // pixels of the whole cell with no alpha
        int top = 1 << 20;  // the rows the writing spans
        int bottom = -1;
    };
    const auto cellsOf = [](const ArtEntry& entry) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height);
        cairo_t* cr = cairo_create(surface);
        drawPlaceholder(cr, entry, 0, 0);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        std::vector<Cell> cells(10);
        for (int index = 0; index < 10; ++index) {
            Cell& cell = cells[size_t(index)];
            for (int y = 0; y < entry.height; ++y)
                for (int x = index * 20; x < index * 20 + 20; ++x) {
                    const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
                    cell.clear += (pixel >> 24) == 0;
                    const bool written = (pixel >> 24) != 0 && pixel != 0xFFF0C040u;
                    if (!written || x < index * 20 + 3 || x >= index * 20 + 17 || y < 4 || y >= entry.height - 4)
                        continue;
                    ++cell.writing;
                    cell.top = std::min(cell.top, y);
                    cell.bottom = std::max(cell.bottom, y);
                }
        }
        cairo_surface_destroy(surface);
        return cells;
    };
    for (const Cell& cell : cellsOf(entries[0])) {
        EXPECT_GT(cell.writing, 10);
        EXPECT_GT(cell.clear, 20 * 32 / 3) << "the glyph stands on a clear ground";
        EXPECT_GE(cell.bottom - cell.top + 1, 32 * 6 / 10) << "the glyph is as tall as the strip lets it";
    }
    const std::vector<Cell> across = cellsOf(entries[1]);
    EXPECT_EQ(across.front().writing, 0);
    EXPECT_EQ(across.back().writing, 0);
    EXPECT_EQ(across.front().clear, 0);
}

// A button's word in quotes is written like every button's writing: in its colour on a clear
// ground, without the dark rim a character map's glyphs have (the gift mail's "Got it" stood out).
TEST(PlaceholderTest, AButtonsWordIsWrittenWithoutARim) {
    const ArtEntry word{"word.png", 170, 32, 0xffffffu, "\"Got it\""};
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, word.width, word.height);
    cairo_t* cr = cairo_create(surface);
    drawPlaceholder(cr, word, 0, 0);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int written = 0, dark = 0, clear = 0;
    for (int y = 0; y < word.height; ++y)
        for (int x = 0; x < word.width; ++x) {
            const uint32_t pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const uint32_t alpha = pixel >> 24;
            if (alpha == 0) {
                ++clear;
                continue;
            }
            ++written;
            // Premultiplied: a pixel of the word's white has each channel as high as its alpha.
            dark += ((pixel >> 8) & 0xFF) + 8 < alpha;
        }
    cairo_surface_destroy(surface);
    EXPECT_GT(written, 100) << "the word is written";
    EXPECT_GT(clear, word.width * word.height / 2) << "on a clear ground";
    EXPECT_EQ(dark, 0) << "without a dark rim";
}

// The frame cache knows a frame by its name alone, whichever sheet brought it, and unloading a
// sheet drops every frame of its names, also those another sheet brought: a frame two sheets list
// vanishes from the pages of the one when a page of the other is left (the header's gold after the
// shop). Each frame name is listed by one sheet of the demo bundle only.
TEST(ArtListTest, EachFrameNameIsListedByOneSheetOnly) {
    std::map<std::string, std::string> sheetOf;
    for (const auto& file : std::filesystem::directory_iterator(TestPaths::bundleSources() + "/art/sheets")) {
        std::vector<ArtEntry> entries;
        std::string error;
        ASSERT_TRUE(readArtList(file.path().string(), ArtListKind::Pictures, entries, error)) << error;
        const std::string sheet = file.path().filename().string();
        for (const ArtEntry& entry : entries) {
            auto [earlier, added] = sheetOf.emplace(entry.name, sheet);
            EXPECT_TRUE(added) << entry.name << " is listed by " << earlier->second << " and " << sheet;
        }
    }
    EXPECT_GT(sheetOf.size(), 100u);
}

// Every frame a layout of the demo bundle names ("sheet.plist:frame.png") is listed in that sheet,
// and every image it names by file is made: a page never waits for a picture the bundle lacks.
TEST(ArtListTest, EveryPictureALayoutNamesIsInTheBundle) {
    const std::string sources = TestPaths::bundleSources();
    std::map<std::string, std::set<std::string>> sheets;
    for (const auto& file : std::filesystem::directory_iterator(sources + "/art/sheets")) {
        std::vector<ArtEntry> entries;
        std::string error;
        ASSERT_TRUE(readArtList(file.path().string(), ArtListKind::Pictures, entries, error)) << error;
        for (const ArtEntry& entry : entries) sheets[file.path().stem().string() + ".plist"].insert(entry.name);
    }
    std::vector<ArtEntry> images;
    std::string error;
    ASSERT_TRUE(readArtList(sources + "/art/images.txt", ArtListKind::Pictures, images, error)) << error;
    std::set<std::string> imageNames;
    for (const ArtEntry& image : images) imageNames.insert(image.name.substr(image.name.rfind('/') + 1));
    const std::regex framed("\"([A-Za-z0-9_]+\\.plist):([^\"]+)\""),
        single("\"([A-Za-z0-9_./-]+\\.(png|jpg)(\\.mine)?)\"");
    int named = 0;
    for (const auto& file : std::filesystem::directory_iterator(sources + "/layouts")) {
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string layout = text.str();
        for (std::sregex_iterator m(layout.begin(), layout.end(), framed), end; m != end; ++m, ++named)
            EXPECT_TRUE(sheets[(*m)[1]].count((*m)[2])) << file.path().filename() << " names " << (*m)[0];
        for (std::sregex_iterator m(layout.begin(), layout.end(), single), end; m != end; ++m) {
            const std::string name = (*m)[1];
            ++named;
            EXPECT_TRUE(imageNames.count(name.substr(name.rfind('/') + 1)))
                << file.path().filename() << " names " << name;
        }
    }
    EXPECT_GT(named, 1000);
}

// The sheet's property list, as the frame cache reads it: every frame where it was packed, inside
// the power-of-two texture and apart from the others.
TEST(SpriteSheetTest, FramesArePackedApartInsideTheTexture) {
    TempDirectory dir;
    std::vector<ArtEntry> frames;
    for (int i = 0; i < 9; ++i)
        frames.push_back({"f" + std::to_string(i) + ".png", 30 + 17 * i, 90 - 7 * i, 0x336699, "f"});
    std::string error;
    const bool written = writeSpriteSheet(frames, dir.path(), "sheet", error);
    ASSERT_TRUE(written) << error;

    engine::CCDictionary* sheet =
        engine::CCDictionary::createWithContentsOfFileThreadSafe(dir.file("sheet.plist").c_str());
    ASSERT_NE(sheet, nullptr);
    auto* metadata = static_cast<engine::CCDictionary*>(sheet->objectForKey("metadata"));
    EXPECT_EQ(metadata->valueForKey("format")->intValue(), 2);
    EXPECT_STREQ(metadata->valueForKey("textureFileName")->getCString(), "sheet.png");
    const engine::CCSize size = engine::CCSizeFromString(metadata->valueForKey("size")->getCString());
    EXPECT_EQ(int(size.width) & (int(size.width) - 1), 0) << "a power of two";
    auto* listed = static_cast<engine::CCDictionary*>(sheet->objectForKey("frames"));
    std::vector<engine::CCRect> rects;
    for (const ArtEntry& frame : frames) {
        auto* entry = static_cast<engine::CCDictionary*>(listed->objectForKey(frame.name));
        ASSERT_NE(entry, nullptr) << frame.name;
        const engine::CCRect rect = engine::CCRectFromString(entry->valueForKey("frame")->getCString());
        EXPECT_EQ(rect.size.width, frame.width);
        EXPECT_EQ(rect.size.height, frame.height);
        EXPECT_LE(rect.getMaxX(), size.width);
        EXPECT_LE(rect.getMaxY(), size.height);
        for (const engine::CCRect& other : rects) EXPECT_FALSE(rect.intersectsRect(other)) << frame.name;
        rects.push_back(rect);
    }
    sheet->release();
    std::ifstream png(dir.file("sheet.png"), std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// Packed into a sheet, every frame shows the pixels it shows alone, whatever its place.
TEST(SpriteSheetTest, EveryFrameKeepsItsPixels) {
    TempDirectory dir;
    std::vector<ArtEntry> frames;
    const char* captions[] = {"", ".", "[]", "Aa", "{0123}"};
    for (int i = 0; i < 10; ++i)
        frames.push_back(
            {"f" + std::to_string(i) + ".png", 24 + 13 * i, 70 - 5 * i, 0x204080u + 0x1f0d03u * i, captions[i % 5]});
    std::string error;
    ASSERT_TRUE(writeSpriteSheet(frames, dir.path(), "sheet", error)) << error;
    ASSERT_TRUE(writeImages(frames, dir.path(), error)) << error;
    engine::CCDictionary* plist =
        engine::CCDictionary::createWithContentsOfFileThreadSafe(dir.file("sheet.plist").c_str());
    ASSERT_NE(plist, nullptr);
    auto* listed = static_cast<engine::CCDictionary*>(plist->objectForKey("frames"));
    const auto decoded = [](const std::string& path, size_t& width) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CGImageRef image = CGImageCreateWithData(bytes.data(), bytes.size());
        std::vector<uint8_t> pixels;
        width = image ? CGImageGetWidth(image) : 0;
        if (image)
            pixels.assign(CGImageGetPixels(image), CGImageGetPixels(image) + width * CGImageGetHeight(image) * 4);
        CGImageRelease(image);
        return pixels;
    };
    size_t sheetWidth = 0;
    const std::vector<uint8_t> sheet = decoded(dir.file("sheet.png"), sheetWidth);
    ASSERT_FALSE(sheet.empty());
    for (const ArtEntry& frame : frames) {
        SCOPED_TRACE(frame.name);
        const engine::CCRect rect = engine::CCRectFromString(
            static_cast<engine::CCDictionary*>(listed->objectForKey(frame.name))->valueForKey("frame")->getCString());
        size_t width = 0;
        const std::vector<uint8_t> alone = decoded(dir.file(frame.name), width);
        ASSERT_EQ(width, size_t(frame.width));
        int differing = 0;
        for (int y = 0; y < frame.height; ++y)
            differing +=
                !std::equal(alone.begin() + size_t(y) * width * 4, alone.begin() + size_t(y + 1) * width * 4,
                            sheet.begin() + ((size_t(rect.origin.y) + y) * sheetWidth + size_t(rect.origin.x)) * 4);
        EXPECT_EQ(differing, 0) << "rows differ";
    }
    plist->release();
}

}  // namespace

namespace {

// A WebP image decodes to its size, its flat colour beside the caption, and opaque alpha.
TEST(ImageFilesTest, WebpImagesAreLosslessPlaceholders) {
    TempDirectory dir;
    ArtEntry entry;
    entry.name = "ui_res/sheet.webp";
    entry.width = 64;
    entry.height = 48;
    entry.colour = 0x3070c0;
    entry.caption = ".";
    std::string error;
    ASSERT_TRUE(writeImages({entry}, dir.path(), error)) << error;
    std::ifstream file(dir.file("ui_res/sheet.webp"), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int width = 0, height = 0;
    uint8_t* pixels = WebPDecodeRGBA(bytes.data(), bytes.size(), &width, &height);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    const uint8_t* inner = pixels + (10 * width + 10) * 4;
    EXPECT_EQ(inner[0], 0x30);
    EXPECT_EQ(inner[1], 0x70);
    EXPECT_EQ(inner[2], 0xc0);
    EXPECT_EQ(inner[3], 0xff);
    WebPFree(pixels);

    entry.name = "ui_res/sheet.gif";
    EXPECT_FALSE(writeImages({entry}, dir.path(), error));
    EXPECT_NE(error.find(".webp"), std::string::npos) << error;
}

}  // namespace
