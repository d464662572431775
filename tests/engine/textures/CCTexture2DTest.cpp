#include "textures/CCTexture2D.h"

#include "CCConfiguration.h"
#include "platform/CCImage.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "shaders/ccGLStateCache.h"
#include "testsupport/TextureTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CCTexture2DTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::textureTestGL()); }
    void TearDown() override { CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888); }

    // A raw image of RGBA pixels.
    static CCImage* image(std::vector<uint8_t> pixels, int width, int height) {
        CCImage* made = new CCImage();
        made->initWithRawData(pixels.data(), int(pixels.size()), width, height, 8);
        return made;
    }
};

TEST_F(CCTexture2DTest, ImagePixelsUploadAndReadBack) {
    const std::vector<uint8_t> pixels = {255, 0,  0,  255, 0, 255, 0, 128, 0, 0, 255, 255,
                                         10,  20, 30, 40,  1, 2,   3, 4,   5, 6, 7,   8};
    CCImage* source = image(pixels, 3, 2);
    CCTexture2D texture;
    const bool ok = texture.initWithImage(source);
    source->release();
    ASSERT_TRUE(ok);
    EXPECT_NE(texture.getName(), 0u);
    EXPECT_EQ(texture.getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(texture.getPixelsWide(), 3u);
    EXPECT_EQ(texture.getPixelsHigh(), 2u);
    EXPECT_FLOAT_EQ(texture.getMaxS(), 1.0f);
    EXPECT_FLOAT_EQ(texture.getMaxT(), 1.0f);
    EXPECT_FLOAT_EQ(texture.getContentSize().width, 3.0f);
    EXPECT_FLOAT_EQ(texture.getContentSizeInPixels().height, 2.0f);
    EXPECT_FALSE(texture.hasPremultipliedAlpha());
    EXPECT_EQ(texture.getShaderProgram(), CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    EXPECT_EQ(testsupport::readTexture(texture.getName(), 3, 2), pixels);
}

TEST_F(CCTexture2DTest, TheDefaultProgramIsBuiltWhenFirstAskedFor) {
    // A fresh shader cache: no program is built yet.
    CCShaderCache::purgeSharedShaderCache();
    ccGLInvalidateStateCache();
    std::vector<uint8_t> pixels(4 * 4, 255);
    CCTexture2D texture;
    EXPECT_EQ(texture.getShaderProgram(), nullptr);
    ASSERT_TRUE(texture.initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 2, 2, CCSize(2, 2)));
    // Made after the texture, the program is held by the cache alone: the texture built none.
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->retainCount(), 1u);
    EXPECT_EQ(texture.getShaderProgram(), program);
    EXPECT_EQ(program->retainCount(), 2u);

    // A program set on the texture stays its program; so does none.
    CCGLProgram* sprites = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    texture.setShaderProgram(sprites);
    EXPECT_EQ(texture.getShaderProgram(), sprites);
    EXPECT_EQ(program->retainCount(), 1u);
    CCTexture2D unset;
    ASSERT_TRUE(unset.initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 2, 2, CCSize(2, 2)));
    unset.setShaderProgram(nullptr);
    EXPECT_EQ(unset.getShaderProgram(), nullptr);
}

TEST_F(CCTexture2DTest, ContentSmallerThanTheTextureSetsMaxSAndMaxT) {
    std::vector<uint8_t> pixels(8 * 4 * 4, 0);
    CCTexture2D texture;
    ASSERT_TRUE(texture.initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 8, 4, CCSize(6, 1)));
    EXPECT_FLOAT_EQ(texture.getMaxS(), 0.75f);
    EXPECT_FLOAT_EQ(texture.getMaxT(), 0.25f);
}

TEST_F(CCTexture2DTest, DefaultAlphaFormatConvertsThePixels) {
    // White, then (255, 0, 0, 128).
    const std::vector<uint8_t> pixels = {255, 255, 255, 255, 255, 0, 0, 128};
    struct Case {
        CCTexture2DPixelFormat format;
        unsigned int bits;
        std::vector<int> white, red;  // as read back
    } cases[] = {
        {kCCTexture2DPixelFormat_RGBA4444, 16, {255, 255, 255, 255}, {255, 0, 0, 136}},
        {kCCTexture2DPixelFormat_RGB5A1, 16, {255, 255, 255, 255}, {255, 0, 0, 255}},
        {kCCTexture2DPixelFormat_RGB565, 16, {255, 255, 255, 255}, {255, 0, 0, 255}},
        {kCCTexture2DPixelFormat_RGB888, 32, {255, 255, 255, 255}, {255, 0, 0, 255}},
        {kCCTexture2DPixelFormat_RGBA8888, 32, {255, 255, 255, 255}, {255, 0, 0, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        CCTexture2D::setDefaultAlphaPixelFormat(c.format);
        CCImage* source = image(pixels, 2, 1);
        CCTexture2D texture;
        const bool ok = texture.initWithImage(source);
        source->release();
        ASSERT_TRUE(ok);
        EXPECT_EQ(texture.getPixelFormat(), c.format);
        EXPECT_EQ(texture.bitsPerPixelForFormat(), c.bits);
        const std::vector<uint8_t> back = testsupport::readTexture(texture.getName(), 2, 1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(back[size_t(i)], c.white[size_t(i)]) << "white, channel " << i;
            EXPECT_EQ(back[size_t(4 + i)], c.red[size_t(i)]) << "red, channel " << i;
        }
    }
}

TEST_F(CCTexture2DTest, RowAlignmentFollowsTheBytesPerRow) {
    struct Case {
        CCTexture2DPixelFormat format;
        unsigned int width;
        GLint alignment;
    } cases[] = {
        {kCCTexture2DPixelFormat_RGBA8888, 2, 8}, {kCCTexture2DPixelFormat_RGB888, 3, 1},
        {kCCTexture2DPixelFormat_RGB565, 2, 4},   {kCCTexture2DPixelFormat_RGBA8888, 1, 4},
        {kCCTexture2DPixelFormat_A8, 6, 2},
    };
    std::vector<uint8_t> pixels(64, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        CCTexture2D texture;
        texture.initWithData(pixels.data(), c.format, c.width, 1, CCSize(float(c.width), 1));
        GLint alignment = 0;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
        EXPECT_EQ(alignment, c.alignment);
    }
}

TEST_F(CCTexture2DTest, BitsPerPixelOfEveryFormat) {
    const unsigned int expected[] = {32, 32, 16, 8, 8, 16, 16, 16, 4, 2};
    for (int format = 0; format < 10; ++format) {
        EXPECT_EQ(CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat(format)), expected[format]) << format;
    }
    EXPECT_EQ(CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat(10)), static_cast<unsigned int>(-1));
}

TEST_F(CCTexture2DTest, ImagesWiderThanTheGPUAllowsAreRefused) {
    const int width = CCConfiguration::sharedConfiguration()->getMaxTextureSize() + 1;
    ASSERT_GT(width, 1);
    CCImage* wide = image(std::vector<uint8_t>(size_t(width) * 4, 255), width, 1);
    CCTexture2D texture;
    EXPECT_FALSE(texture.initWithImage(wide));
    EXPECT_EQ(texture.getName(), 0u);
    wide->release();
    EXPECT_FALSE(texture.initWithImage(nullptr));
}

TEST_F(CCTexture2DTest, TextRendersInTheFillColour) {
    ccFontDefinition definition;
    definition.m_fontName = "Helvetica";
    definition.m_fontSize = 32;
    definition.m_fontFillColor = ccColor3B{128, 64, 0};
    CCTexture2D texture;
    ASSERT_TRUE(texture.initWithString("HM", &definition));
    EXPECT_TRUE(texture.hasPremultipliedAlpha());
    const int w = int(texture.getPixelsWide());
    const int h = int(texture.getPixelsHigh());
    ASSERT_GT(w, 20);
    const std::vector<uint8_t> back = testsupport::readTexture(texture.getName(), w, h);
    int solid = 0;
    for (size_t i = 0; i < back.size(); i += 4) {
        if (back[i + 3] == 255) {
            ++solid;
            EXPECT_NEAR(back[i], 128, 1);
            EXPECT_NEAR(back[i + 1], 64, 1);
            EXPECT_EQ(back[i + 2], 0);
        }
    }
    EXPECT_GT(solid, 20);

    definition.m_vertAlignment = CCVerticalTextAlignment(3);
    CCTexture2D refused;
    EXPECT_FALSE(refused.initWithString("HM", &definition));
}

TEST_F(CCTexture2DTest, AliasParametersAndETCFiles) {
    std::vector<uint8_t> pixels(16, 0);
    CCTexture2D texture;
    texture.initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 2, 2, CCSize(2, 2));
    texture.setAliasTexParameters();
    GLint minFilter = 0;
    GLint magFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(minFilter, GL_NEAREST);
    EXPECT_EQ(magFilter, GL_NEAREST);
    CCTexture2D etc;
    EXPECT_FALSE(etc.initWithETCFile("/any/file.pkm"));
}

}  // namespace
