#include "textures/CCTexturePVR.h"

#include "CCConfiguration.h"
#include "cocoa/CCAutoreleasePool.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "testsupport/PVRFixtures.h"
#include "testsupport/TextureTest.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

using namespace engine;
using pvrfixtures::Bytes;

namespace {

const uint32_t kRGBA = 0x61626772;

class CCTexturePVRTest : public testsupport::TextureTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TextureTest::SetUp());
        ASSERT_FALSE(CCConfiguration::sharedConfiguration()->supportsPVRTC());
    }
    void TearDown() override {
        CCTexture2D::PVRImagesHavePremultipliedAlpha(false);
        TextureTest::TearDown();
    }
    std::string file(const std::string& name, const Bytes& bytes) { return dir.write(name, pvrfixtures::text(bytes)); }

    TempDirectory dir;
};

TEST_F(CCTexturePVRTest, Version2RGBA8888WithMipmapsLoadsEveryLevel) {
    const Bytes data = pvrfixtures::pattern(64 + 16 + 4);  // 4x4, 2x2, 1x1
    const std::string path = file("icons.pvr", pvrfixtures::v2(4, 4, 0x12, 0xFF000000u, data));
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->getName(), 0u);
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(texture->getPixelsWide(), 4u);
    EXPECT_EQ(texture->getPixelsHigh(), 4u);
    EXPECT_FLOAT_EQ(texture->getMaxS(), 1.0f);
    EXPECT_TRUE(texture->hasMipmaps());
    EXPECT_FALSE(texture->hasPremultipliedAlpha());
    EXPECT_EQ(testsupport::readTexture(texture->getName(), 4, 4, 0), Bytes(data.begin(), data.begin() + 64));
    EXPECT_EQ(testsupport::readTexture(texture->getName(), 2, 2, 1), Bytes(data.begin() + 64, data.begin() + 80));
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_NEAREST);
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(path.c_str()), texture);
}

TEST_F(CCTexturePVRTest, UncompressedFormatsOfBothVersionsMapToEngineFormats) {
    struct Case {
        const char* name;
        Bytes file;
        CCTexture2DPixelFormat format;
    } cases[] = {
        {"v2 rgba4444", pvrfixtures::v2(2, 2, 0x10, 0xF, Bytes(8)), kCCTexture2DPixelFormat_RGBA4444},
        {"v2 rgba5551", pvrfixtures::v2(2, 2, 0x11, 1, Bytes(8)), kCCTexture2DPixelFormat_RGB5A1},
        {"v2 rgb565", pvrfixtures::v2(2, 2, 0x13, 0, Bytes(8)), kCCTexture2DPixelFormat_RGB565},
        {"v2 rgb888", pvrfixtures::v2(2, 2, 0x15, 0, Bytes(12)), kCCTexture2DPixelFormat_RGB888},
        {"v2 a8", pvrfixtures::v2(2, 2, 0x1B, 0xFF, Bytes(4)), kCCTexture2DPixelFormat_A8},
        {"v2 l8", pvrfixtures::v2(2, 2, 0x16, 0, Bytes(4)), kCCTexture2DPixelFormat_I8},
        {"v2 la88", pvrfixtures::v2(2, 2, 0x17, 0xFF00, Bytes(8)), kCCTexture2DPixelFormat_AI88},
        {"v3 rgba8888", pvrfixtures::v3(2, 2, kRGBA, 0x08080808, 1, 0, {}, Bytes(16)),
         kCCTexture2DPixelFormat_RGBA8888},
        {"v3 rgba4444", pvrfixtures::v3(2, 2, kRGBA, 0x04040404, 1, 0, {}, Bytes(8)), kCCTexture2DPixelFormat_RGBA4444},
        {"v3 rgb565", pvrfixtures::v3(2, 2, 0x00626772, 0x00050605, 1, 0, {}, Bytes(8)),
         kCCTexture2DPixelFormat_RGB565},
        {"v3 la88", pvrfixtures::v3(2, 2, 0x0000616C, 0x00000808, 1, 0, Bytes(5), Bytes(8)),
         kCCTexture2DPixelFormat_AI88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCTexture2D texture;
        ASSERT_TRUE(texture.initWithPVRFile(file("t.pvr", c.file).c_str()));
        EXPECT_EQ(texture.getPixelFormat(), c.format);
        EXPECT_NE(texture.getName(), 0u);
        EXPECT_FALSE(texture.hasMipmaps());
        GLint minFilter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        EXPECT_EQ(minFilter, GL_LINEAR);
    }
}

TEST_F(CCTexturePVRTest, PVRTCAndUnusableFilesAreRefused) {
    struct Case {
        const char* name;
        Bytes file;
    } cases[] = {
        {"v2 pvrtc2", pvrfixtures::v2(8, 8, 0x18, 0xFF, Bytes(64))},
        {"v2 pvrtc4", pvrfixtures::v2(8, 8, 0x19, 0xFF, Bytes(64))},
        {"v3 pvrtc4 rgba", pvrfixtures::v3(8, 8, 3, 0, 1, 0, {}, Bytes(64))},
        {"v3 pvrtc2 rgb", pvrfixtures::v3(8, 8, 0, 0, 1, 0, {}, Bytes(64))},
        {"v2 bgra8888 without the extension", pvrfixtures::v2(2, 2, 0x1A, 0xFF, Bytes(16))},
        {"short header", Bytes(30, 0)},
        {"bad tag",
         [] {
             Bytes b = pvrfixtures::v2(2, 2, 0x12, 0, Bytes(16));
             b[44] = 'X';
             return b;
         }()},
        {"unknown pixel type", pvrfixtures::v2(2, 2, 0x30, 0, Bytes(16))},
        {"v2 data length past the end", pvrfixtures::v2(2, 2, 0x12, 0, Bytes(16), 64)},
        {"v2 level cut short", pvrfixtures::v2(4, 4, 0x12, 0, Bytes(40))},
        {"v3 metadata past the end", pvrfixtures::v3(2, 2, kRGBA, 0x08080808, 1, 0, Bytes(10), {})},
        {"v3 more levels than data", pvrfixtures::v3(4, 4, kRGBA, 0x08080808, 3, 0, {}, Bytes(64))},
        {"v3 seventeen levels", pvrfixtures::v3(1, 1, kRGBA, 0x08080808, 17, 0, {}, Bytes(17 * 16))},
        // 16384 x 8192 x 4 bytes is 2^32: counted in 32 bits the level would need nothing.
        {"v2 level of 512 MB in 68 bytes", pvrfixtures::v2(16384, 8192, 0x12, 0, Bytes(16))},
        {"v3 wider than the GPU takes",
         pvrfixtures::v3(1u << 20, 1, 0x0000006C, 0x00000008, 1, 0, {}, Bytes((1u << 20) * 2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(file("bad.pvr", c.file).c_str()), nullptr);
        CCTextureCache::purgeSharedTextureCache();
    }
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(file("etc.pkm", Bytes(64, 1)).c_str()), nullptr);
}

TEST_F(CCTexturePVRTest, LevelsAreCutFromTheData) {
    // 8x4 RGBA8888 with every level: 8x4, 4x2, 2x1 (counted as 2x2), 1x1 (what is left).
    Bytes data = pvrfixtures::pattern(128 + 32 + 16 + 4);
    Bytes v2 = pvrfixtures::v2(8, 4, 0x12, 0, data);
    CCTexturePVR* pvr = new CCTexturePVR();
    ASSERT_TRUE(pvr->unpackPVRv2Data(v2.data(), unsigned(v2.size())));
    ASSERT_EQ(pvr->getNumberOfMipmaps(), 4u);
    const unsigned int lengths[] = {128, 32, 16, 4};
    unsigned int offset = 52;
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(pvr->getMipmap(i).len, lengths[i]) << i;
        EXPECT_EQ(pvr->getMipmap(i).address, v2.data() + offset) << i;
        offset += lengths[i];
    }
    EXPECT_FALSE(pvr->hasAlpha());

    Bytes v3 = pvrfixtures::v3(4, 4, kRGBA, 0x08080808, 2, 2, Bytes(12), pvrfixtures::pattern(80));
    ASSERT_TRUE(pvr->unpackPVRv3Data(v3.data(), unsigned(v3.size())));
    ASSERT_EQ(pvr->getNumberOfMipmaps(), 2u);
    EXPECT_EQ(pvr->getMipmap(0).address, v3.data() + 52 + 12);
    EXPECT_EQ(pvr->getMipmap(0).len, 64u);
    EXPECT_EQ(pvr->getMipmap(1).len, 16u);
    EXPECT_TRUE(pvr->hasAlpha());
    EXPECT_TRUE(pvr->hasPremultipliedAlpha());
    EXPECT_TRUE(pvr->isForcePremultipliedAlpha());
    pvr->release();
}

// Counted in 32 bits, the upload of 16384 x 8192 RGBA (2^32 bytes) or 16384 x 16384 would need
// nothing, and a level of 16 bytes would pass for one the upload reads 512 MB or 1 GB from.
TEST_F(CCTexturePVRTest, LevelSizesAreCountedBeyond32Bits) {
    Bytes v2 = pvrfixtures::v2(16384, 8192, 0x12, 0, Bytes(16));
    Bytes v3 = pvrfixtures::v3(16384, 16384, kRGBA, 0x08080808, 1, 0, {}, Bytes(16));
    CCTexturePVR* pvr = new CCTexturePVR();
    EXPECT_FALSE(pvr->unpackPVRv2Data(v2.data(), unsigned(v2.size())));
    EXPECT_FALSE(pvr->unpackPVRv3Data(v3.data(), unsigned(v3.size())));
    pvr->release();
}

TEST_F(CCTexturePVRTest, PremultipliedAlphaComesFromTheProcessSetting) {
    const Bytes premultiplied = pvrfixtures::v3(2, 2, kRGBA, 0x08080808, 1, 2, {}, Bytes(16, 9));
    for (bool setting : {false, true}) {
        CCTexture2D::PVRImagesHavePremultipliedAlpha(setting);
        CCTexture2D texture;
        ASSERT_TRUE(texture.initWithPVRFile(file("p.pvr", premultiplied).c_str()));
        EXPECT_EQ(texture.hasPremultipliedAlpha(), setting);
    }
}

TEST_F(CCTexturePVRTest, CompressedContainersAreInflatedFirst) {
    const Bytes plain = pvrfixtures::v2(2, 2, 0x12, 0xFF, pvrfixtures::pattern(16));
    const std::string ccz = file("sheet.pvr.ccz", pvrfixtures::ccz(plain));
    const std::string gz = dir.file("sheet.pvr.gz");
    pvrfixtures::writeGzip(gz, plain);
    for (const std::string& path : {ccz, gz}) {
        SCOPED_TRACE(path);
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path.c_str());
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), 2u);
        EXPECT_EQ(testsupport::readTexture(texture->getName(), 2, 2), pvrfixtures::pattern(16));
    }
    // Plain data under a .ccz name is not a container: refused.
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->addImage(file("plain.pvr.ccz", plain).c_str()), nullptr);
}

}  // namespace
