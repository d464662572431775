#include "draw_nodes/CCDrawingPrimitives.h"

#include "CCDirector.h"
#include "ccTypes.h"
#include "shaders/CCShaderCache.h"
#include "testsupport/TextureTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::framebufferPixel;

namespace {

// Clip-space x or y of the centre of pixel p of the 64-pixel test framebuffer.
float clip(int p) { return (p + 0.5f) / 32.0f - 1.0f; }

class CCDrawingPrimitivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testsupport::textureTestGL());
        ccGLInvalidateStateCache();
        glDisable(GL_BLEND);
        testsupport::clearFramebuffer();
    }
    void TearDown() override {
        primitivesFree();
        CCShaderCache::purgeSharedShaderCache();
        ccGLInvalidateStateCache();
    }
};

TEST_F(CCDrawingPrimitivesTest, OpenAndClosedPolygonsDrawInTheSetColour) {
    // Three corners of a square: the closing edge runs along column 10 from row 50 to row 10.
    const CCPoint corners[] = {CCPoint(clip(10), clip(10)), CCPoint(clip(50), clip(10)), CCPoint(clip(50), clip(50)),
                               CCPoint(clip(10), clip(50))};
    struct Case {
        bool closed;
        ccColor4B colour;
        bool closingEdgeDrawn;
    };
    const Case cases[] = {{false, {255, 0, 0, 255}, false}, {true, {0, 255, 0, 255}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closed ? "closed" : "open");
        testsupport::clearFramebuffer();
        const unsigned int before = g_uNumberOfDraws;
        primitivesSetColor4B(c.colour.r, c.colour.g, c.colour.b, c.colour.a);
        primitivesDrawPoly(corners, 4, c.closed);
        EXPECT_EQ(g_uNumberOfDraws, before + 1);

        const std::vector<int> expected = {c.colour.r, c.colour.g, c.colour.b, 255};
        EXPECT_EQ(framebufferPixel(30, 10), expected);  // bottom edge
        EXPECT_EQ(framebufferPixel(50, 30), expected);  // right edge
        EXPECT_EQ(framebufferPixel(30, 50), expected);  // top edge
        EXPECT_EQ(framebufferPixel(30, 30), (std::vector<int>{0, 0, 0, 255}));
        const std::vector<int> closing = c.closingEdgeDrawn ? expected : std::vector<int>{0, 0, 0, 255};
        EXPECT_EQ(framebufferPixel(10, 30), closing);
    }
}

TEST_F(CCDrawingPrimitivesTest, DrawingAfterFreeTakesTheProgramAgain) {
    const CCPoint line[] = {CCPoint(clip(5), clip(20)), CCPoint(clip(60), clip(20))};
    primitivesSetColor4B(0, 0, 255, 255);
    primitivesDrawPoly(line, 2, false);
    primitivesFree();
    CCShaderCache::purgeSharedShaderCache();
    testsupport::clearFramebuffer();

    primitivesDrawPoly(line, 2, false);
    EXPECT_EQ(framebufferPixel(30, 20), (std::vector<int>{0, 0, 255, 255}));
}

}  // namespace
