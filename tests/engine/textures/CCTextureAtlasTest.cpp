#include "textures/CCTextureAtlas.h"

#include "CCDirector.h"
#include "shaders/CCGLProgram.h"
#include "shaders/CCShaderCache.h"
#include "textures/CCTexture2D.h"
#include "testsupport/TextureTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A quad over the clip-space rectangle, in one colour, showing the whole texture.
ccV3F_C4B_T2F_Quad quad(float x0, float y0, float x1, float y1, ccColor4B colour) {
    ccV3F_C4B_T2F_Quad q;
    q.tl = {{x0, y1, 0}, colour, {0, 0}};
    q.bl = {{x0, y0, 0}, colour, {0, 1}};
    q.tr = {{x1, y1, 0}, colour, {1, 0}};
    q.br = {{x1, y0, 0}, colour, {1, 1}};
    return q;
}

// A quad told apart by its first x.
ccV3F_C4B_T2F_Quad tagged(float tag) { return quad(tag, 0, 1, 1, ccColor4B{1, 2, 3, 4}); }

class CCTextureAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::textureTestGL());
        const unsigned char white[4] = {255, 255, 255, 255};
        texture = new CCTexture2D();
        texture->initWithData(white, kCCTexture2DPixelFormat_RGBA8888, 1, 1, CCSize(1, 1));
    }
    void TearDown() override { texture->release(); }

    CCTextureAtlas* atlas(unsigned int capacity) {
        CCTextureAtlas* made = new CCTextureAtlas();
        EXPECT_TRUE(made->initWithTexture(texture, capacity));
        return made;
    }
    static std::vector<float> tags(CCTextureAtlas* a) {
        std::vector<float> out;
        ccV3F_C4B_T2F_Quad* quads = a->getQuads();
        for (unsigned int i = 0; i < a->getTotalQuads(); ++i) {
            out.push_back(quads[i].tl.vertices.x);
        }
        return out;
    }
    void drawWithColourProgram(CCTextureAtlas* a) {
        CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
        program->use();
        program->setUniformsForBuiltins();
        ccGLBlendFunc(GL_ONE, GL_ZERO);
        a->drawQuads();
    }

    CCTexture2D* texture = nullptr;
};

TEST_F(CCTextureAtlasTest, QuadsAreUpdatedInsertedAndRemovedInPlace) {
    CCTextureAtlas* a = atlas(10);
    EXPECT_EQ(a->getCapacity(), 10u);
    EXPECT_EQ(a->getTexture(), texture);
    ccV3F_C4B_T2F_Quad q = tagged(5);
    a->updateQuad(&q, 5);
    EXPECT_EQ(a->getTotalQuads(), 6u);
    q = tagged(2);
    a->updateQuad(&q, 2);
    EXPECT_EQ(a->getTotalQuads(), 6u);
    EXPECT_EQ(tags(a), (std::vector<float>{0, 0, 2, 0, 0, 5}));

    q = tagged(7);
    a->insertQuad(&q, 6);  // at the end: nothing moves
    q = tagged(9);
    a->insertQuad(&q, 0);  // at the start: everything moves up
    EXPECT_EQ(tags(a), (std::vector<float>{9, 0, 0, 2, 0, 0, 5, 7}));

    a->removeQuadAtIndex(7);  // the last one
    a->removeQuadAtIndex(0);  // the first one
    EXPECT_EQ(tags(a), (std::vector<float>{0, 0, 2, 0, 0, 5}));

    a->removeAllQuads();
    EXPECT_EQ(a->getTotalQuads(), 0u);
    a->increaseTotalQuadsWith(3);
    EXPECT_EQ(tags(a), (std::vector<float>{0, 0, 2}));
    a->release();
}

TEST_F(CCTextureAtlasTest, ResizingClampsOrZeroesQuads) {
    CCTextureAtlas* a = atlas(4);
    for (unsigned int i = 0; i < 4; ++i) {
        ccV3F_C4B_T2F_Quad q = tagged(float(i + 1));
        a->updateQuad(&q, i);
    }
    ASSERT_TRUE(a->resizeCapacity(2));
    EXPECT_EQ(a->getCapacity(), 2u);
    EXPECT_EQ(tags(a), (std::vector<float>{1, 2}));
    ASSERT_TRUE(a->resizeCapacity(6));
    a->increaseTotalQuadsWith(4);
    EXPECT_EQ(tags(a), (std::vector<float>{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(a->getQuads()[5].br.colors.a, 0);
    EXPECT_TRUE(a->resizeCapacity(6));
    ASSERT_TRUE(a->resizeCapacity(0));
    EXPECT_EQ(a->getTotalQuads(), 0u);
    ASSERT_TRUE(a->resizeCapacity(3));
    ccV3F_C4B_T2F_Quad q = tagged(8);
    a->updateQuad(&q, 2);
    EXPECT_EQ(tags(a), (std::vector<float>{0, 0, 8}));
    a->release();
}

TEST_F(CCTextureAtlasTest, AllQuadsGoOutInOneDrawCall) {
    testsupport::clearFramebuffer();
    CCTextureAtlas* a = atlas(3);
    const ccColor4B colours[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (unsigned int i = 0; i < 3; ++i) {
        ccV3F_C4B_T2F_Quad q = quad(-1 + i * 2 / 3.0f, -1, -1 + (i + 1) * 2 / 3.0f, 1, colours[i]);
        a->updateQuad(&q, i);
    }
    const unsigned int drawsBefore = g_uNumberOfDraws;
    drawWithColourProgram(a);
    EXPECT_EQ(g_uNumberOfDraws, drawsBefore + 1);
    EXPECT_FALSE(a->isDirty());
    EXPECT_EQ(testsupport::framebufferPixel(10, 32), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(testsupport::framebufferPixel(32, 32), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(testsupport::framebufferPixel(54, 32), (std::vector<int>{0, 0, 255, 255}));
    a->release();
}

TEST_F(CCTextureAtlasTest, QuadsReachTheGPUOnlyWhenDirty) {
    testsupport::clearFramebuffer();
    CCTextureAtlas* a = atlas(1);
    ccV3F_C4B_T2F_Quad* quads = a->getQuads();
    quads[0] = quad(-1, -1, 1, 1, ccColor4B{255, 0, 0, 255});
    a->increaseTotalQuadsWith(1);
    drawWithColourProgram(a);
    // Written without marking the atlas dirty: the GPU keeps the old quad.
    quads[0] = quad(-1, -1, 1, 1, ccColor4B{0, 255, 0, 255});
    drawWithColourProgram(a);
    EXPECT_EQ(testsupport::framebufferPixel(32, 32), (std::vector<int>{255, 0, 0, 255}));
    a->getQuads();
    drawWithColourProgram(a);
    EXPECT_EQ(testsupport::framebufferPixel(32, 32), (std::vector<int>{0, 255, 0, 255}));
    a->release();
}

TEST_F(CCTextureAtlasTest, AnEmptyAtlasDrawsNothing) {
    CCTextureAtlas* a = atlas(0);
    EXPECT_EQ(a->getCapacity(), 0u);
    const unsigned int drawsBefore = g_uNumberOfDraws;
    a->drawQuads();
    EXPECT_EQ(g_uNumberOfDraws, drawsBefore);
    a->release();
}

}  // namespace
