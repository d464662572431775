#include "base_nodes/CCAtlasNode.h"

#include "CCDirector.h"

#include "platform/CCImage.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureAtlas.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/TextureTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class CCAtlasNodeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testsupport::textureTestGL()); }

    // A white texture of the size; decoded from a PNG with alpha, so premultiplied.
    static CCTexture2D* texture(int width, int height, bool premultiplied) {
        const fixtures::Bytes pixels(size_t(width) * height * 4, 255);
        CCImage image;
        if (premultiplied) {
            fixtures::Bytes png = fixtures::png(width, height, 4, pixels);
            image.initWithImageData(png.data(), int(png.size()));
        } else {
            image.initWithRawData(const_cast<unsigned char*>(pixels.data()), 0, width, height, 8);
        }
        CCTexture2D* made = new CCTexture2D();
        made->initWithImage(&image);
        return made;
    }
};

TEST_F(CCAtlasNodeTest, ItemsPerRowAndColumnComeFromTheTextureSize) {
    struct Case {
        int width, height;
        bool ignoreScale;
        unsigned int perRow, perColumn;
    } cases[] = {
        {120, 32, false, 10, 1},
        {240, 64, true, 20, 2},
        {125, 40, false, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        CCTexture2D* t = texture(c.width, c.height, false);
        CCAtlasNode node;
        node.setIgnoreContentScaleFactor(c.ignoreScale);
        ASSERT_TRUE(node.initWithTexture(t, 12, 32, 4));
        EXPECT_EQ(node.getItemsPerRow(), c.perRow);
        EXPECT_EQ(node.getItemsPerColumn(), c.perColumn);
        EXPECT_EQ(node.getQuadsToDraw(), 4u);
        EXPECT_EQ(node.getTextureAtlas()->getCapacity(), 4u);
        EXPECT_EQ(node.getTexture(), t);
        t->release();
    }
    CCAtlasNode none;
    EXPECT_FALSE(none.initWithTexture(nullptr, 12, 32, 1));
}

TEST_F(CCAtlasNodeTest, TheTexturesAlphaChoosesBlendingAndColourScaling) {
    CCTexture2D* premultiplied = texture(4, 4, true);
    CCTexture2D* straight = texture(4, 4, false);
    ASSERT_TRUE(premultiplied->hasPremultipliedAlpha());

    CCAtlasNode node;
    ASSERT_TRUE(node.initWithTexture(premultiplied, 4, 4, 1));
    EXPECT_TRUE(node.isOpacityModifyRGB());
    EXPECT_EQ(node.getBlendFunc().src, GLenum(GL_ONE));
    node.setOpacity(128);
    node.setColor(ccColor3B{255, 0, 0});
    EXPECT_EQ(node.getColor().r, 255);
    EXPECT_EQ(node.getDisplayedColor().r, 128);
    EXPECT_EQ(node.getDisplayedColor().g, 0);

    node.setTexture(straight);
    EXPECT_FALSE(node.isOpacityModifyRGB());
    EXPECT_EQ(node.getBlendFunc().src, GLenum(GL_SRC_ALPHA));
    EXPECT_EQ(node.getBlendFunc().dst, GLenum(GL_ONE_MINUS_SRC_ALPHA));
    node.setColor(ccColor3B{255, 0, 0});
    EXPECT_EQ(node.getDisplayedColor().r, 255);
    premultiplied->release();
    straight->release();
}

TEST_F(CCAtlasNodeTest, DrawTintsItsQuadsWithTheNodeColour) {
    testsupport::clearFramebuffer();
    CCTexture2D* t = texture(2, 2, true);
    CCAtlasNode node;
    ASSERT_TRUE(node.initWithTexture(t, 2, 2, 1));
    const ccColor4B white = {255, 255, 255, 255};
    ccV3F_C4B_T2F_Quad q;
    q.tl = {{-1, 1, 0}, white, {0, 0}};
    q.bl = {{-1, -1, 0}, white, {0, 1}};
    q.tr = {{1, 1, 0}, white, {1, 0}};
    q.br = {{1, -1, 0}, white, {1, 1}};
    node.getTextureAtlas()->updateQuad(&q, 0);
    node.setColor(ccColor3B{0, 255, 0});
    node.setOpacity(128);
    const unsigned int drawsBefore = g_uNumberOfDraws;
    node.draw();
    EXPECT_EQ(g_uNumberOfDraws, drawsBefore + 1);
    const std::vector<int> pixel = testsupport::framebufferPixel(32, 32);
    EXPECT_NEAR(pixel[0], 0, 1);
    EXPECT_NEAR(pixel[1], 128, 2);
    EXPECT_NEAR(pixel[2], 0, 1);
    t->release();
}

}  // namespace
