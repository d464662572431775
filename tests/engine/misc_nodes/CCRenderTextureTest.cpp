#include "misc_nodes/CCRenderTexture.h"

#include "CCDirector.h"
#include "cocoa/CCAutoreleasePool.h"
#include "kmath/kmath.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "platform/CCImage.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/DirectorTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

std::vector<int> imagePixel(CCImage* image, int x, int row) {
    const unsigned char* p = image->getData() + (size_t(row) * image->getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

const std::vector<int> kRed = {255, 0, 0, 255};
const std::vector<int> kBlue = {0, 0, 255, 255};

class CCRenderTextureTest : public testsupport::DirectorTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DirectorTest::SetUp());
        director->setProjection(kCCDirectorProjection2D);
        CCPoolManager::sharedPoolManager()->push();
        scale = director->getContentScaleFactor();
    }
    void TearDown() override {
        CCPoolManager::purgePoolManager();
        DirectorTest::TearDown();
    }

    // A red layer over the bottom half of a 64 x 32 point area.
    static CCLayerColor* bottomHalf() { return CCLayerColor::create(ccColor4B{255, 0, 0, 255}, 64, 16); }

    float scale = 1;
};

TEST_F(CCRenderTextureTest, DrawsAChildAndReadsItBackWithOrWithoutFlip) {
    CCRenderTexture* target = CCRenderTexture::create(64, 32, kCCTexture2DPixelFormat_RGBA8888);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getSprite()->getParent(), target);
    EXPECT_FLOAT_EQ(target->getSprite()->getScaleY(), -1);

    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    target->beginWithClear(0, 0, 1, 1);
    bottomHalf()->visit();
    target->end();
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(std::vector<GLfloat>(clear, clear + 4), (std::vector<GLfloat>{0.25f, 0.5f, 0.75f, 1.0f}));

    struct Case {
        bool flip;
        std::vector<int> firstRow, lastRow;
    };
    const Case cases[] = {{false, kRed, kBlue}, {true, kBlue, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flip);
        CCImage* image = target->newCCImage(c.flip);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->getWidth(), int(64 * scale));
        ASSERT_EQ(image->getHeight(), int(32 * scale));
        EXPECT_EQ(imagePixel(image, 10, 0), c.firstRow);
        EXPECT_EQ(imagePixel(image, 50, image->getHeight() - 1), c.lastRow);
        image->release();
    }
}

// The game runs with the director's default 3D projection; what is drawn lands in the texture as the
// 2D projection places it, and the director keeps its own projection afterwards.
TEST_F(CCRenderTextureTest, DrawsTheWindowsCornerUnderEitherProjection) {
    for (ccDirectorProjection projection : {kCCDirectorProjection2D, kCCDirectorProjection3D}) {
        SCOPED_TRACE(projection);
        director->setProjection(projection);
        kmMat4 before;
        kmGLGetMatrix(KM_GL_PROJECTION, &before);
        CCRenderTexture* target = CCRenderTexture::create(64, 32, kCCTexture2DPixelFormat_RGBA8888);
        ASSERT_NE(target, nullptr);
        target->beginWithClear(0, 0, 1, 1);
        bottomHalf()->visit();
        target->end();
        EXPECT_EQ(director->getProjection(), projection);
        kmMat4 after;
        kmGLGetMatrix(KM_GL_PROJECTION, &after);
        EXPECT_EQ(std::vector<float>(before.mat, before.mat + 16), std::vector<float>(after.mat, after.mat + 16));

        CCImage* image = target->newCCImage(false);
        ASSERT_NE(image, nullptr);
        const int w = image->getWidth();
        const int h = image->getHeight();
        for (int x : {0, w / 2, w - 1}) {
            SCOPED_TRACE(x);
            EXPECT_EQ(imagePixel(image, x, 0), kRed);
            EXPECT_EQ(imagePixel(image, x, h / 2 - 1), kRed);
            EXPECT_EQ(imagePixel(image, x, h / 2), kBlue);
            EXPECT_EQ(imagePixel(image, x, h - 1), kBlue);
        }
        image->release();
        EXPECT_EQ(director->getProjection(), projection);
    }
}

TEST_F(CCRenderTextureTest, AutoDrawRendersChildrenButNeverItsOwnSprite) {
    CCRenderTexture* target = CCRenderTexture::create(64, 32, kCCTexture2DPixelFormat_RGBA8888);
    ASSERT_NE(target, nullptr);
    // First fill the texture blue; drawing the sprite into itself would leave traces of it.
    target->beginWithClear(0, 0, 1, 1);
    target->end();
    target->addChild(bottomHalf());
    target->setAutoDraw(true);
    target->setClearFlags(GL_COLOR_BUFFER_BIT);
    target->setClearColor(ccColor4F{0, 0, 0, 0});
    target->visit();

    CCImage* image = target->newCCImage(false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(imagePixel(image, 10, 0), kRed);
    EXPECT_EQ(imagePixel(image, 10, image->getHeight() - 1), (std::vector<int>{0, 0, 0, 0}));
    image->release();
}

}  // namespace
