#include "label_nodes/CCLabelAtlas.h"

#include "platform/CCImage.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureAtlas.h"
#include "testsupport/PoolScope.h"
#include "testsupport/TextureTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A 120 x 32 character map of ten 12 x 32 cells; cell k is opaque with red 20 x k + 10.
CCTexture2D* digitMap() {
    std::vector<unsigned char> pixels(120 * 32 * 4, 255);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 120; ++x) {
            unsigned char* p = &pixels[size_t(y * 120 + x) * 4];
            p[0] = static_cast<unsigned char>(20 * (x / 12) + 10);
            p[1] = p[2] = 0;
        }
    }
    CCImage image;
    image.initWithRawData(pixels.data(), int(pixels.size()), 120, 32, 8);
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithImage(&image);
    return texture;
}

class CCLabelAtlasTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        ASSERT_TRUE(testsupport::textureTestGL());
        map_ = digitMap();
    }
    void TearDown() override {
        map_->release();
        PoolTest::TearDown();
    }
    // The cell a quad's top-left texture coordinate points at.
    int cellOf(const ccV3F_C4B_T2F_Quad& quad) const {
        return int(quad.tl.texCoords.u * map_->getPixelsWide() / 12 + 0.5f);
    }

    CCTexture2D* map_ = nullptr;
};

TEST_F(CCLabelAtlasTest, CharactersSelectCellsFromTheStartCharacter) {
    CCLabelAtlas label;
    ASSERT_TRUE(label.initWithString("905", map_, 12, 32, '0'));
    EXPECT_STREQ(label.getString(), "905");
    EXPECT_TRUE(label.getContentSize().equals(CCSize(36, 32)));
    EXPECT_EQ(label.getQuadsToDraw(), 3u);

    ccV3F_C4B_T2F_Quad* quads = label.getTextureAtlas()->getQuads();
    const int cells[] = {9, 0, 5};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ccV3F_C4B_T2F_Quad& q = quads[i];
        EXPECT_EQ(cellOf(q), cells[i]);
        EXPECT_FLOAT_EQ(q.br.texCoords.u - q.bl.texCoords.u, 12.0f / map_->getPixelsWide());
        EXPECT_FLOAT_EQ(q.tl.texCoords.v, 0.0f);
        EXPECT_FLOAT_EQ(q.bl.texCoords.v, 32.0f / map_->getPixelsHigh());
        EXPECT_FLOAT_EQ(q.bl.vertices.x, 12.0f * i);
        EXPECT_FLOAT_EQ(q.br.vertices.x, 12.0f * i + 12);
        EXPECT_FLOAT_EQ(q.bl.vertices.y, 0.0f);
        EXPECT_FLOAT_EQ(q.tl.vertices.y, 32.0f);
        EXPECT_EQ(q.tr.colors.a, 255);
    }
}

TEST_F(CCLabelAtlasTest, CapacityGrowsToTheTextButNeverShrinksWithIt) {
    const struct {
        const char* first;
        const char* second;
        unsigned int capacity;
    } cases[] = {
        {"1234", "12", 4},
        {"12", "12345", 5},
        {"", "7", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        CCLabelAtlas label;
        ASSERT_TRUE(label.initWithString(c.first, map_, 12, 32, '0'));
        label.setString(c.second);
        const unsigned int n = unsigned(strlen(c.second));
        EXPECT_EQ(label.getQuadsToDraw(), n);
        EXPECT_EQ(label.getTextureAtlas()->getCapacity(), c.capacity);
        EXPECT_GE(label.getTextureAtlas()->getTotalQuads(), n);
        EXPECT_TRUE(label.getContentSize().equals(CCSize(12.0f * n, 32)));
    }

    CCLabelAtlas empty;
    ASSERT_TRUE(empty.initWithString("", map_, 12, 32, '0'));
    EXPECT_EQ(empty.getQuadsToDraw(), 0u);
    EXPECT_TRUE(empty.getContentSize().equals(CCSize(0, 32)));
}

TEST_F(CCLabelAtlasTest, CharactersBelowTheStartWrapAroundToFarCells) {
    CCLabelAtlas label;
    ASSERT_TRUE(label.initWithString("/", map_, 12, 32, '0'));
    // ('/' - '0') as a byte is 255: column 5 of row 25 of a 10-cell row.
    const ccV3F_C4B_T2F_Quad& q = label.getTextureAtlas()->getQuads()[0];
    EXPECT_EQ(cellOf(q), 5);
    EXPECT_FLOAT_EQ(q.tl.texCoords.v, 25 * 32.0f / map_->getPixelsHigh());
}

TEST_F(CCLabelAtlasTest, DrawsEachCharacterFromItsCell) {
    testsupport::clearFramebuffer();
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, 64, 0, 64, -1, 1);
    kmGLMultMatrix(&ortho);
    kmGLMatrixMode(KM_GL_MODELVIEW);

    CCLabelAtlas label;
    ASSERT_TRUE(label.initWithString("1111", map_, 12, 32, '0'));
    label.setString("905");
    label.draw();
    const int reds[] = {190, 10, 110};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(testsupport::framebufferPixel(12 * i + 6, 16)[0], reds[i], 2);
    }
    // The fourth quad of the longer text is not drawn any more.
    EXPECT_EQ(testsupport::framebufferPixel(42, 16)[0], 0);
    EXPECT_EQ(testsupport::framebufferPixel(6, 40)[0], 0);
}

TEST_F(CCLabelAtlasTest, AMissingCharMapCreatesNoLabel) {
    EXPECT_EQ(CCLabelAtlas::create("1", "no/such/map.png", 12, 32, '0'), nullptr);
}

}  // namespace
