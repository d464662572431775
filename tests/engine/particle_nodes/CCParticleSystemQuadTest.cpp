#include "particle_nodes/CCParticleSystemQuad.h"

#include "cocoa/CCAutoreleasePool.h"
#include "particle_nodes/CCParticleFlower.h"
#include "shaders/CCShaderCache.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "testsupport/TextureTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::framebufferPixel;

namespace {

class CCParticleSystemQuadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::textureTestGL());
        ccGLInvalidateStateCache();
        CCPoolManager::sharedPoolManager()->push();
        const unsigned char white[4] = {255, 255, 255, 255};
        texture = new CCTexture2D();
        texture->initWithData(white, kCCTexture2DPixelFormat_RGBA8888, 1, 1, CCSize(1, 1));
    }
    void TearDown() override {
        texture->release();
        CCPoolManager::purgePoolManager();
        CCTextureCache::purgeSharedTextureCache();
        CCShaderCache::purgeSharedShaderCache();
        ccGLInvalidateStateCache();
    }

    // One red particle of the given size and spin at the origin, not moving.
    CCParticleSystemQuad* oneParticle(float size, float spin) {
        CCParticleSystemQuad* system = new CCParticleSystemQuad();
        EXPECT_TRUE(system->initWithTotalParticles(4));
        system->setTexture(texture);
        system->setStartColor(ccColor4F{1, 0, 0, 1});
        system->setEndColor(ccColor4F{1, 0, 0, 1});
        system->setLife(10);
        system->setStartSize(size);
        system->setEndSize(kCCParticleStartSizeEqualToEndSize);
        system->setStartSpin(spin);
        system->setEndSpin(spin);
        system->addParticle();
        system->update(0.1f);
        return system;
    }

    CCTexture2D* texture = nullptr;
};

TEST_F(CCParticleSystemQuadTest, IndicesShareTheMiddleCornersOfEachQuad) {
    CCParticleSystemQuad* system = new CCParticleSystemQuad();
    ASSERT_TRUE(system->initWithTotalParticles(3));
    const GLushort expected[] = {8, 9, 10, 11, 10, 9};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(system->getIndices()[12 + i], expected[i]);
    }
    system->release();
}

TEST_F(CCParticleSystemQuadTest, QuadCornersFollowSizeAndClockwiseRotation) {
    struct Case {
        float spin;
        CCPoint bottomLeft, topRight;
    };
    const Case cases[] = {
        {0, CCPoint(-1, -1), CCPoint(1, 1)},
        {90, CCPoint(-1, 1), CCPoint(1, -1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spin);
        CCParticleSystemQuad* system = oneParticle(2, c.spin);
        const ccV3F_C4B_T2F_Quad& quad = system->getQuads()[0];
        EXPECT_NEAR(quad.bl.vertices.x, c.bottomLeft.x, 1e-5);
        EXPECT_NEAR(quad.bl.vertices.y, c.bottomLeft.y, 1e-5);
        EXPECT_NEAR(quad.tr.vertices.x, c.topRight.x, 1e-5);
        EXPECT_NEAR(quad.tr.vertices.y, c.topRight.y, 1e-5);
        EXPECT_EQ(quad.tl.colors.r, 255);
        EXPECT_EQ(quad.tl.colors.g, 0);
        system->release();
    }
}

TEST_F(CCParticleSystemQuadTest, DrawsLiveParticlesAsTexturedQuads) {
    // Identity matrices: the quad's corners are in clip space, half the framebuffer wide.
    CCParticleSystemQuad* system = oneParticle(1, 0);
    testsupport::clearFramebuffer();
    system->visit();
    EXPECT_EQ(framebufferPixel(32, 32), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(framebufferPixel(20, 20), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(framebufferPixel(4, 4), (std::vector<int>{0, 0, 0, 255}));
    system->release();
}

TEST_F(CCParticleSystemQuadTest, GrowingTheTotalWipesLiveParticlesShrinkingKeepsTheArrays) {
    CCParticleSystemQuad* system = oneParticle(1, 0);
    system->setTotalParticles(2);
    system->update(0);
    EXPECT_EQ(system->getParticleCount(), 0u);
    system->addParticle();
    system->setTotalParticles(10);
    EXPECT_EQ(system->getTotalParticles(), 10u);
    system->update(0);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getIndices()[9 * 6 + 5], GLushort(37));
    system->release();
}

TEST_F(CCParticleSystemQuadTest, FlowerUsesTheCachedDotAndEmitsForever) {
    CCParticleFlower* flower = CCParticleFlower::create();
    ASSERT_NE(flower, nullptr);
    flower->retain();
    CCTexture2D* dot = CCTextureCache::sharedTextureCache()->textureForKey("__firePngData");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(flower->getTexture(), dot);
    EXPECT_EQ(getFireTexture(), dot);
    EXPECT_EQ(dot->getPixelsWide(), 32u);
    EXPECT_FLOAT_EQ(flower->getEmissionRate(), 62.5f);
    EXPECT_TRUE(flower->isBlendAdditive());
    EXPECT_EQ(flower->getDuration(), float(kCCParticleDurationInfinity));
    for (int i = 0; i < 100; ++i) {
        flower->update(0.1f);
    }
    EXPECT_TRUE(flower->isActive());
    EXPECT_GT(flower->getParticleCount(), 200u);
    flower->release();
}

}  // namespace
