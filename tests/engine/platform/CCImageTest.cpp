#include "platform/CCImage.h"
#include "platform/CCFileUtils.h"

#include "testsupport/ImageFixtures.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

using namespace engine;
using fixtures::Bytes;

namespace {

typedef std::array<int, 4> Pixel;

Pixel pixelAt(CCImage& image, int x, int y) {
    const unsigned char* p = image.getData() + (size_t(y) * image.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

struct DecodeCase {
    const char* name;
    const char* fileName;  // the name does not tell the format
    CCImage::EImageFormat declared;
    Bytes file;
    int width, height;
    bool premultiplied;
    Pixel first, last;
    int tolerance;
};

std::vector<DecodeCase> decodeCases() {
    const Bytes rgba = {255, 0, 0, 128, 10, 20, 30, 255, 0, 0, 255, 0};
    const Bytes rgb = {200, 100, 50, 1, 2, 3};
    return {
        {"png with alpha",
         "a.jpg.mine",
         CCImage::kFmtJpg,
         fixtures::png(3, 1, 4, rgba),
         3,
         1,
         true,
         {128, 0, 0, 128},
         {0, 0, 0, 0},
         0},
        {"png without alpha",
         "b.png.mine",
         CCImage::kFmtPng,
         fixtures::png(1, 2, 3, rgb),
         1,
         2,
         false,
         {200, 100, 50, 255},
         {1, 2, 3, 255},
         0},
        {"jpeg named png",
         "c.png.mine",
         CCImage::kFmtPng,
         fixtures::jpeg(8, 4, 200, 100, 50),
         8,
         4,
         false,
         {200, 100, 50, 255},
         {200, 100, 50, 255},
         3},
        {"jpeg, unknown format",
         "d",
         CCImage::kFmtUnKnown,
         fixtures::jpeg(2, 2, 0, 255, 0),
         2,
         2,
         false,
         {0, 255, 0, 255},
         {0, 255, 0, 255},
         3},
        {"cmyk jpeg, inks inverted, magenta and yellow",
         "e.jpg.mine",
         CCImage::kFmtJpg,
         fixtures::cmykJpeg(8, 8, {255, 0, 0, 255}),
         8,
         8,
         false,
         {255, 0, 0, 255},
         {255, 0, 0, 255},
         3},
        {"tiff with alpha",
         "f.tiff",
         CCImage::kFmtTiff,
         fixtures::tiff(3, 1, 4, rgba),
         3,
         1,
         true,
         {128, 0, 0, 128},
         {0, 0, 0, 0},
         1},
        {"tiff without alpha, unknown format",
         "g",
         CCImage::kFmtUnKnown,
         fixtures::tiff(1, 2, 3, rgb),
         1,
         2,
         false,
         {200, 100, 50, 255},
         {1, 2, 3, 255},
         0},
        {"gif with a transparent colour, named png",
         "h.png.mine",
         CCImage::kFmtPng,
         fixtures::gif(2, 2, {{{0, 0, 0}, {200, 100, 50}, {0, 255, 0}, {0, 0, 255}}}, {1, 2, 3, 0}, 0),
         2,
         2,
         true,
         {200, 100, 50, 255},
         {0, 0, 0, 0},
         0},
    };
}

TEST(CCImageDecodeTest, DecodesByContentToPremultipliedRGBA) {
    TempDirectory dir;
    for (const DecodeCase& c : decodeCases()) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write(c.fileName, fixtures::text(c.file));
        for (bool threadSafe : {false, true}) {
            CCImage image;
            ASSERT_TRUE(threadSafe ? image.initWithImageFileThreadSafe(path.c_str(), c.declared)
                                   : image.initWithImageFile(path.c_str(), c.declared));
            EXPECT_EQ(image.getWidth(), c.width);
            EXPECT_EQ(image.getHeight(), c.height);
            EXPECT_EQ(image.getBitsPerComponent(), 8);
            EXPECT_TRUE(image.hasAlpha());
            EXPECT_EQ(image.isPremultipliedAlpha(), c.premultiplied);
            EXPECT_EQ(image.getDataLen(), c.width * c.height * 4);
            const Pixel first = pixelAt(image, 0, 0);
            const Pixel last = pixelAt(image, c.width - 1, c.height - 1);
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(first[i], c.first[i], c.tolerance) << "first, channel " << i;
                EXPECT_NEAR(last[i], c.last[i], c.tolerance) << "last, channel " << i;
            }
        }
    }
}

// The image-loading thread reads its file while the main thread ends the director, which purges
// the shared file utilities: the thread-safe read must not go through them.
TEST(CCImageDecodeTest, AThreadSafeLoadDoesNotMeetTheFileUtilitiesBeingPurged) {
    TempDirectory dir;
    const DecodeCase png = decodeCases().front();
    const std::string path = dir.write(png.fileName, fixtures::text(png.file));
    std::atomic<bool> done{false};
    std::atomic<int> decoded{0};
    std::thread loader([&] {
        for (int i = 0; i < 300; ++i) {
            CCImage image;
            if (image.initWithImageFileThreadSafe(path.c_str(), png.declared)) ++decoded;
        }
        done = true;
    });
    while (!done) {
        CCFileUtils::sharedFileUtils()->fullPathForFilename("a.png");
        CCFileUtils::purgeFileUtils();
    }
    loader.join();
    EXPECT_EQ(decoded.load(), 300);
}

TEST(CCImageDecodeTest, WebPDecodesStraightAlpha) {
    Bytes file = fixtures::webp(2, 1, {255, 0, 0, 128, 1, 2, 3, 255});
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(file.data(), int(file.size()), CCImage::kFmtWebp));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 1);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    EXPECT_EQ(pixelAt(image, 0, 0), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(pixelAt(image, 1, 0), (Pixel{1, 2, 3, 255}));
}

TEST(CCImageDecodeTest, DamagedEmptyAndUnknownDataFail) {
    const Bytes png = fixtures::png(4, 4, 4, Bytes(64, 200));
    const Bytes jpeg = fixtures::jpeg(16, 16, 10, 20, 30);
    const Bytes webp = fixtures::webp(4, 4, Bytes(64, 90));
    const Bytes tiff = fixtures::tiff(16, 16, 3, Bytes(16 * 16 * 3, 120));
    const Bytes gif = fixtures::gif(4, 4, {{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}}, Bytes(16, 2), -1);
    struct Case {
        const char* name;
        Bytes data;
        CCImage::EImageFormat format;
    } cases[] = {
        {"truncated png", Bytes(png.begin(), png.begin() + long(png.size() / 2)), CCImage::kFmtPng},
        {"png header only", Bytes(png.begin(), png.begin() + 8), CCImage::kFmtPng},
        {"truncated jpeg", Bytes(jpeg.begin(), jpeg.begin() + long(jpeg.size() / 2)), CCImage::kFmtJpg},
        {"truncated webp", Bytes(webp.begin(), webp.begin() + 12), CCImage::kFmtWebp},
        {"webp data as png", webp, CCImage::kFmtPng},
        {"truncated tiff", Bytes(tiff.begin(), tiff.begin() + long(tiff.size() / 2)), CCImage::kFmtTiff},
        {"tiff header only", Bytes(tiff.begin(), tiff.begin() + 8), CCImage::kFmtTiff},
        {"truncated gif", Bytes(gif.begin(), gif.begin() + long(gif.size() - 6)), CCImage::kFmtUnKnown},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, CCImage::kFmtUnKnown},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCImage image;
        EXPECT_FALSE(image.initWithImageData(c.data.data(), int(c.data.size()), c.format));
        EXPECT_EQ(image.getData(), nullptr);
    }
    Bytes any = png;
    for (CCImage::EImageFormat format : {CCImage::kFmtPng, CCImage::kFmtWebp, CCImage::kFmtRawData}) {
        CCImage image;
        EXPECT_FALSE(image.initWithImageData(any.data(), 0, format, 1, 1));
        EXPECT_FALSE(image.initWithImageData(nullptr, 10, format, 1, 1));
    }
    CCImage missing;
    EXPECT_FALSE(missing.initWithImageFile("/nonexistent/dir/x.png"));
}

// Sizes come from the file's header and are checked before any pixel memory is taken: a small
// file cannot ask for gigabytes.
TEST(CCImageDecodeTest, HeaderSizesBeyondTheLimitAreRefusedBeforeDecoding) {
    const Bytes png = fixtures::png(2, 2, 4, Bytes(16, 200));
    const Bytes jpeg = fixtures::jpeg(8, 8, 10, 20, 30);
    const Bytes webp = fixtures::webp(2, 2, Bytes(16, 90));
    const Bytes tiff = fixtures::tiff(2, 2, 3, Bytes(12, 70));
    const Bytes gif = fixtures::gif(2, 2, {{{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}}}, {1, 2, 3, 1}, -1);
    struct Case {
        const char* name;
        Bytes data;
        CCImage::EImageFormat format;
    } cases[] = {
        {"png 65535 x 65535", fixtures::withPNGSize(png, 65535, 65535), CCImage::kFmtPng},
        {"png 70000 x 1", fixtures::withPNGSize(png, 70000, 1), CCImage::kFmtPng},
        {"jpeg 65500 x 65500", fixtures::withJPEGSize(jpeg, 65500, 65500), CCImage::kFmtJpg},
        {"webp 16384 x 16384", fixtures::withWebPSize(webp, 16384, 16384), CCImage::kFmtWebp},
        {"tiff 60000 x 60000", fixtures::withTIFFSize(tiff, 60000, 60000), CCImage::kFmtTiff},
        {"gif 65535 x 65535", fixtures::withGIFSize(gif, 65535, 65535), CCImage::kFmtUnKnown},
        {"gif 0 x 2", fixtures::withGIFSize(gif, 0, 2), CCImage::kFmtUnKnown},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCImage image;
        EXPECT_FALSE(image.initWithImageData(c.data.data(), int(c.data.size()), c.format));
        EXPECT_EQ(image.getData(), nullptr);
    }
}

TEST(CCImageDecodeTest, RawDataCopiesWidthTimesHeightPixels) {
    Bytes data(20);
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<unsigned char>(i + 1);
    }
    CCImage empty;
    EXPECT_FALSE(empty.initWithRawData(data.data(), 20, 0, 2, 8));
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(data.data(), 20, CCImage::kFmtRawData, 2, 2, 8));
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_FALSE(image.isPremultipliedAlpha());
    ASSERT_EQ(image.getDataLen(), 16);
    EXPECT_EQ(Bytes(image.getData(), image.getData() + 16), Bytes(data.begin(), data.begin() + 16));
}

}  // namespace
