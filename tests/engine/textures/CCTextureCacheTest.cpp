#include "textures/CCTextureCache.h"

#include "CCConfiguration.h"
#include "Foundation/NSBundle.h"
#include "cocoa/CCAutoreleasePool.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "platform/PngRows.h"
#include "textures/CCTexture2D.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/PVRFixtures.h"
#include "testsupport/TextureTest.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TextureTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using fixtures::Bytes;

namespace {

class CCTextureCacheTest : public testsupport::BundleTextureTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(BundleTextureTest::SetUp());
        CCFileUtils::sharedFileUtils()->setSearchPaths({"ui_res", "mainresource/battle"});
        cache = CCTextureCache::sharedTextureCache();
    }
    void write(const std::string& name, const Bytes& bytes) { bundle.write(name, fixtures::text(bytes)); }

    CCTextureCache* cache = nullptr;
    const Bytes png = fixtures::png(2, 2, 4, Bytes(16, 200));
    const Bytes webp = fixtures::webp(2, 2, Bytes(16, 200));
};

TEST_F(CCTextureCacheTest, TheNameChoosesTheLoader) {
    struct Case {
        const char* name;
        const Bytes* content;
        bool loads;
    } cases[] = {
        {"ui_res/upper.PNG", &png, true},
        {"mainresource/battle/win_0_9.png.mine", &png, true},
        {"ui_res/photo.jpeg", &png, true},      // decoded by content
        {"ui_res/pic.webp", &webp, true},       // libwebp
        {"ui_res/pic.png.webp", &webp, false},  // ".png" comes first: not given to libwebp
        {"ui_res/folder.png/pic.webp", &webp, false},
        {"ui_res/icon.pvr.png", &png, false},  // ".pvr" wins: not a PVR file
        {"ui_res/map.pkm", &png, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.name, *c.content);
        CCTexture2D* texture = cache->addImage(c.name);
        EXPECT_EQ(texture != nullptr, c.loads);
        if (texture) {
            EXPECT_EQ(texture->getPixelsWide(), 2u);
            EXPECT_EQ(cache->textureForKey(c.name), texture);
        }
    }
    EXPECT_EQ(cache->addImage("ui_res/missing.png"), nullptr);
    EXPECT_EQ(cache->addImage(""), nullptr);
}

TEST_F(CCTextureCacheTest, OneTexturePerFullPath) {
    write("ui_res/button.png", png);
    CCTexture2D* bySearchPath = cache->addImage("button.png");
    ASSERT_NE(bySearchPath, nullptr);
    EXPECT_EQ(cache->addImage("ui_res/button.png"), bySearchPath);
    EXPECT_EQ(cache->addImage(bundle.file("ui_res/button.png").c_str()), bySearchPath);
    EXPECT_EQ(bySearchPath->retainCount(), 1u);
    cache->removeTextureForKey(nullptr);
    cache->removeTextureForKey("button.png");
    EXPECT_EQ(cache->textureForKey("ui_res/button.png"), nullptr);

    ASSERT_NE(cache->addImage("button.png"), nullptr);
    CCTextureCache::purgeSharedTextureCache();
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("button.png"), nullptr);
}

TEST_F(CCTextureCacheTest, RemoveUnusedTexturesKeepsTexturesHeldElsewhere) {
    write("ui_res/a.png", png);
    write("ui_res/b.png", png);
    CCTexture2D* held = cache->addImage("a.png");
    ASSERT_NE(cache->addImage("b.png"), nullptr);
    held->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("a.png"), held);
    EXPECT_EQ(cache->textureForKey("b.png"), nullptr);
    held->release();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("a.png"), nullptr);
}

TEST_F(CCTextureCacheTest, UIImagesAreCachedOnlyUnderAKey) {
    CCImage* image = new CCImage();
    ASSERT_TRUE(image->initWithImageData(const_cast<unsigned char*>(png.data()), int(png.size())));
    CCTexture2D* first = cache->addUIImage(image, nullptr);
    CCTexture2D* second = cache->addUIImage(image, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->retainCount(), 1u);
    first->release();
    second->release();

    CCTexture2D* keyed = cache->addUIImage(image, "downloaded/avatar.png");
    ASSERT_NE(keyed, nullptr);
    EXPECT_EQ(cache->addUIImage(image, "downloaded/avatar.png"), keyed);
    EXPECT_EQ(cache->textureForKey("downloaded/avatar.png"), keyed);
    image->release();
}

TEST_F(CCTextureCacheTest, ImagesTooLargeForTheGPUGiveAnEmptyUncachedTexture) {
    const int width = CCConfiguration::sharedConfiguration()->getMaxTextureSize() + 1;
    write("ui_res/wide.png", fixtures::png(width, 1, 4, Bytes(size_t(width) * 4, 7)));
    CCTexture2D* texture = cache->addImage("wide.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelsWide(), 0u);
    EXPECT_EQ(cache->textureForKey("wide.png"), nullptr);
}

// A PNG of any libpng format, rows top to bottom in that format.
Bytes pngOf(int width, int height, png_uint_32 format, const Bytes& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = format;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// Bytes of every value, with clear, opaque and half-covered runs.
Bytes patterned(size_t count) {
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = (i / 4) % 3 == 0 ? 0 : (i / 4) % 3 == 1 ? 255 : (i * 37) % 256;
    return bytes;
}

// A sheet taken by the row reader goes to its texture a band of rows at a time; its texels and
// flags are those of the texture made from the image decoded whole, the way every other file goes.
TEST_F(CCTextureCacheTest, PngSheetsUploadedByRowsMatchTheWholeDecode) {
    struct Case {
        const char* name;
        int width, height;
        png_uint_32 format;
        int bytesPerPixel;
        bool byRows;
    } cases[] = {
        {"rgba.png", 71, 150, PNG_FORMAT_RGBA, 4, true},  // three bands, the last one short
        {"rgb.png", 33, 130, PNG_FORMAT_RGB, 3, true},
        {"one_row.png", 5, 1, PNG_FORMAT_RGBA, 4, true},
        {"gray.png", 9, 70, PNG_FORMAT_GA, 2, false},
        {"deep.png", 9, 70, PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_LINEAR, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = pngOf(c.width, c.height, c.format, patterned(size_t(c.width) * c.height * c.bytesPerPixel));
        write(std::string("ui_res/") + c.name, file);
        PngRows rows;
        EXPECT_EQ(rows.open(file.data(), file.size()), c.byRows);

        CCImage* image = new CCImage();
        ASSERT_TRUE(image->initWithImageData(const_cast<unsigned char*>(file.data()), int(file.size())));
        CCTexture2D* whole = new CCTexture2D();
        ASSERT_TRUE(whole->initWithImage(image));
        image->release();
        CCTexture2D* cached = cache->addImage(c.name);
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(cached->getPixelsWide(), whole->getPixelsWide());
        EXPECT_EQ(cached->getPixelsHigh(), whole->getPixelsHigh());
        EXPECT_EQ(cached->getPixelFormat(), whole->getPixelFormat());
        EXPECT_EQ(cached->hasPremultipliedAlpha(), whole->hasPremultipliedAlpha());
        EXPECT_EQ(cached->hasOpaqueStraightAlpha(), whole->hasOpaqueStraightAlpha());
        EXPECT_EQ(testsupport::readTexture(cached->getName(), c.width, c.height),
                  testsupport::readTexture(whole->getName(), c.width, c.height));
        whole->release();
    }
}

// A sheet cut short after its first rows fails as before: no texture, nothing cached.
TEST_F(CCTextureCacheTest, APngCutShortLoadsNothing) {
    Bytes file = fixtures::png(64, 200, 4, patterned(64 * 200 * 4));
    file.resize(file.size() / 2);
    write("ui_res/cut.png", file);
    PngRows rows;
    ASSERT_TRUE(rows.open(file.data(), file.size()));
    EXPECT_EQ(cache->addImage("cut.png"), nullptr);
    EXPECT_EQ(cache->textureForKey("cut.png"), nullptr);
}

}  // namespace
