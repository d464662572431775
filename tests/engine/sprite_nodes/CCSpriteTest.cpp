#include "sprite_nodes/CCSprite.h"

#include "CCDirector.h"
#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/DirectorTest.h"
#include "testsupport/ImageFixtures.h"
#include "testsupport/SpriteTestSupport.h"
#include "testsupport/TextureTest.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/EAGLView.h"
#include "shaders/CCGLProgram.h"
#include "shaders/ccShaders.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureAtlas.h"
#include "textures/CCTextureCache.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

void expectPixel(const PresentedFrame& frame, int x, int y, Rgb expected) {
    std::uint32_t pixel = frame.pixel(x, y);
    SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
    EXPECT_NEAR(int(pixel >> 24), expected.r, 2);
    EXPECT_NEAR(int((pixel >> 16) & 0xFF), expected.g, 2);
    EXPECT_NEAR(int((pixel >> 8) & 0xFF), expected.b, 2);
}

class SpriteRenderingTest : public testsupport::DirectorTest {
protected:
    // The 2 x 2 quadrant texture scaled to 200 x 200 points around (320, 480).
    CCSprite* bigQuadrantSprite() {
        CCSprite* sprite = CCSprite::createWithTexture(testsupport::quadrantTexture());
        sprite->setScale(200.0f / sprite->getContentSize().width);
        sprite->setPosition(CCPoint(320, 480));
        return sprite;
    }
};

// Probes at the centres of the sprite's quadrants, in frame pixels from the top left.
const int kLeft = 270, kRight = 370, kTop = 430, kBottom = 530;

TEST_F(SpriteRenderingTest, DrawsItsTextureRectangleUpright) {
    const PresentedFrame& frame = drawOneFrame(bigQuadrantSprite());
    expectPixel(frame, kLeft, kTop, {255, 0, 0});
    expectPixel(frame, kRight, kTop, {0, 255, 0});
    expectPixel(frame, kLeft, kBottom, {0, 0, 255});
    expectPixel(frame, kRight, kBottom, {255, 255, 255});
    expectPixel(frame, 200, 480, {0, 0, 0});  // left of the sprite
}

TEST_F(SpriteRenderingTest, FlipsMirrorTheImage) {
    struct Case {
        bool flipX, flipY;
        Rgb topLeft, bottomRight;
    };
    const Case cases[] = {
        {true, false, {0, 255, 0}, {0, 0, 255}},
        {false, true, {0, 0, 255}, {0, 255, 0}},
        {true, true, {255, 255, 255}, {255, 0, 0}},
    };
    CCSprite* sprite = bigQuadrantSprite();
    drawOneFrame(sprite);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip " << c.flipX << c.flipY);
        sprite->setFlipX(c.flipX);
        sprite->setFlipY(c.flipY);
        director->mainLoop();
        const PresentedFrame& frame = EAGLView::sharedEGLView()->context()->lastPresentedFrame();
        expectPixel(frame, kLeft, kTop, c.topLeft);
        expectPixel(frame, kRight, kBottom, c.bottomRight);
    }
}

TEST_F(SpriteRenderingTest, ColourTintsAndOpacityFades) {
    CCSprite* sprite = bigQuadrantSprite();
    sprite->setColor(ccColor3B{255, 128, 0});
    sprite->setOpacity(128);
    const PresentedFrame& frame = drawOneFrame(sprite);
    // Straight-alpha texture: colour x texel, blended at half over black.
    expectPixel(frame, kRight, kBottom, {128, 64, 0});
    expectPixel(frame, kLeft, kTop, {128, 0, 0});
    expectPixel(frame, kRight, kTop, {0, 64, 0});
}

// A program of the sprite's own sources that does not say it places vertices by the MVP alone.
CCGLProgram* unmarkedSpriteProgram() {
    CCGLProgram* program = new CCGLProgram();
    program->initWithVertexShaderByteArray(ccPositionTextureColor_vert, ccPositionTextureColor_frag);
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
    program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
    program->link();
    program->updateUniforms();
    program->autorelease();
    return program;
}

TEST_F(SpriteRenderingTest, DrawsWhereItsParentsPlaceItWithEitherProgram) {
    const bool marked[] = {true, false};
    for (bool builtin : marked) {
        SCOPED_TRACE(builtin ? "built-in program" : "unmarked program");
        // A parent moved, doubled and turned a quarter clockwise; in it the 2 x 2 texture scaled
        // to 100 x 100 at (10, -10): 200 x 200 pixels around (280, 480), turned.
        CCNode* parent = CCNode::create();
        parent->setPosition(CCPoint(300, 500));
        parent->setScale(2);
        parent->setRotation(90);
        CCSprite* sprite = CCSprite::createWithTexture(testsupport::quadrantTexture());
        sprite->setScale(50);
        sprite->setPosition(CCPoint(10, -10));
        if (!builtin) sprite->setShaderProgram(unmarkedSpriteProgram());
        EXPECT_EQ(sprite->getShaderProgram()->placesByMVPOnly(), builtin);
        parent->addChild(sprite);
        const PresentedFrame& frame = drawOneFrame(parent);
        expectPixel(frame, 230, 430, {0, 0, 255});
        expectPixel(frame, 330, 430, {255, 0, 0});
        expectPixel(frame, 230, 530, {255, 255, 255});
        expectPixel(frame, 330, 530, {0, 255, 0});
        expectPixel(frame, 170, 480, {0, 0, 0});  // left of the sprite
        expectPixel(frame, 280, 370, {0, 0, 0});  // above it
    }
}

TEST_F(SpriteRenderingTest, SpritesBetweenOtherDrawsEachShowTheirOwnCorners) {
    // Sprites drawn one after another and around a colour layer, which feeds other arrays.
    CCNode* content = CCNode::create();
    CCLayerColor* layer = CCLayerColor::create(ccColor4B{0, 255, 255, 255}, 100, 100);
    layer->setPosition(CCPoint(500, 100));
    const CCPoint places[] = {CCPoint(100, 800), CCPoint(300, 800), CCPoint(100, 300)};
    for (int i = 0; i < 3; ++i) {
        CCSprite* sprite = CCSprite::createWithTexture(testsupport::quadrantTexture());
        sprite->setScale(40);
        sprite->setPosition(places[i]);
        content->addChild(sprite, i);
        if (i == 1) content->addChild(layer, i);
    }
    const PresentedFrame& frame = drawOneFrame(content);
    for (const CCPoint& at : places) {
        const int x = int(at.x), top = 959 - int(at.y);
        SCOPED_TRACE(testing::Message() << "sprite at " << x << "," << int(at.y));
        expectPixel(frame, x - 20, top - 20, {255, 0, 0});
        expectPixel(frame, x + 20, top + 20, {255, 255, 255});
    }
    expectPixel(frame, 550, 959 - 150, {0, 255, 255});
    expectPixel(frame, 300, 959 - 300, {0, 0, 0});
}

// 2 x 2 straight-alpha texels as the quadrant texture's, the bottom right one transparent.
CCTexture2D* quadrantsWithAHole() {
    return testsupport::rgbaTexture("quadrants with a hole", 2, 2,
                                    {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0});
}

TEST_F(SpriteRenderingTest, StraightAlphaSpritesBlendOverWhatIsBehindThem) {
    // Over grey; whichever factor the GL blends with, each pixel is the texel weighed by its
    // alpha and the opacity, over the grey weighed by the rest.
    struct Case {
        const char* name;
        bool hole;
        GLubyte opacity;
        Rgb topLeft, bottomRight;
    };
    const Case cases[] = {
        {"opaque texels at full opacity", false, 255, {255, 0, 0}, {255, 255, 255}},
        {"opaque texels at half opacity", false, 128, {192, 64, 64}, {192, 192, 192}},
        {"a transparent texel at full opacity", true, 255, {255, 0, 0}, {128, 128, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCNode* content = CCNode::create();
        content->addChild(CCLayerColor::create(ccColor4B{128, 128, 128, 255}, 640, 960));
        CCSprite* sprite = CCSprite::createWithTexture(c.hole ? quadrantsWithAHole() : testsupport::quadrantTexture());
        sprite->setScale(100);
        sprite->setPosition(CCPoint(320, 480));
        sprite->setOpacity(c.opacity);
        content->addChild(sprite);
        const PresentedFrame& frame = drawOneFrame(content);
        expectPixel(frame, kLeft, kTop, c.topLeft);
        expectPixel(frame, kRight, kBottom, c.bottomRight);
        expectPixel(frame, 100, 100, {128, 128, 128});
    }
}

class SpriteTest : public testsupport::TextureTest {};

TEST_F(SpriteTest, PlainSpriteShowsTheWhitePlaceholderOverNothing) {
    CCSprite* sprite = CCSprite::create();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("cc_2x2_white_image"));
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 2u);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSizeZero));
    EXPECT_EQ(CCSprite::create()->getTexture(), sprite->getTexture());  // shared
    sprite->draw();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(SpriteTest, BlendAndVertexColoursFollowPremultipliedAlpha) {
    struct Case {
        bool premultiplied;
        ccBlendFunc blend;
        ccColor4B colour;
    };
    const Case cases[] = {
        {true, {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}, {128, 128, 128, 128}},
        {false, {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, {255, 255, 255, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.premultiplied);
        // Decoded images come premultiplied; raw pixels do not.
        std::vector<std::uint8_t> rgba(16, 255);
        fixtures::Bytes png = fixtures::png(2, 2, 4, fixtures::Bytes(16, 255));
        CCImage* image = new CCImage();
        if (c.premultiplied) {
            image->initWithImageData(png.data(), int(png.size()), CCImage::kFmtPng);
        } else {
            image->initWithImageData(rgba.data(), 16, CCImage::kFmtRawData, 2, 2, 8);
        }
        CCTexture2D* texture = new CCTexture2D();
        texture->initWithImage(image);
        image->release();
        ASSERT_EQ(texture->hasPremultipliedAlpha(), c.premultiplied);

        CCSprite* sprite = CCSprite::createWithTexture(texture);
        texture->release();
        sprite->setOpacity(128);
        EXPECT_EQ(sprite->getBlendFunc().src, c.blend.src);
        EXPECT_EQ(sprite->getBlendFunc().dst, c.blend.dst);
        EXPECT_EQ(sprite->isOpacityModifyRGB(), c.premultiplied);
        const ccColor4B& got = sprite->getQuad().tl.colors;
        EXPECT_EQ(got.r, c.colour.r);
        EXPECT_EQ(got.g, c.colour.g);
        EXPECT_EQ(got.b, c.colour.b);
        EXPECT_EQ(got.a, c.colour.a);
    }
}

TEST_F(SpriteTest, SourceAlphaThatIsOneEverywhereIsBlendedAsOne) {
    // The sprite keeps its blend function; the GL is given GL_ONE for the source only where the
    // source alpha of every fragment is 1: straight, opaque texels at full alpha in every corner.
    struct Case {
        const char* name;
        std::uint8_t lastAlpha;
        bool premultiplied;
        GLubyte opacity;
        GLint drawnSource;
    };
    const Case cases[] = {
        {"straight opaque texels, full opacity", 255, false, 255, GL_ONE},
        {"straight opaque texels, faded", 255, false, 254, GL_SRC_ALPHA},
        {"one straight texel not quite opaque", 254, false, 255, GL_SRC_ALPHA},
        {"premultiplied texels", 255, true, 255, GL_ONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::Bytes rgba(16, 255);
        rgba[15] = c.lastAlpha;
        fixtures::Bytes png = fixtures::png(2, 2, 4, rgba);
        CCImage* image = new CCImage();
        if (c.premultiplied) {
            ASSERT_TRUE(image->initWithImageData(png.data(), int(png.size()), CCImage::kFmtPng));
        } else {
            ASSERT_TRUE(image->initWithImageData(rgba.data(), 16, CCImage::kFmtRawData, 2, 2, 8));
        }
        CCTexture2D* texture = new CCTexture2D();
        texture->initWithImage(image);
        image->release();
        EXPECT_EQ(texture->hasOpaqueStraightAlpha(), !c.premultiplied && c.lastAlpha == 255);
        CCSprite* sprite = CCSprite::createWithTexture(texture);
        texture->release();
        sprite->setOpacity(c.opacity);
        sprite->draw();
        GLint source = 0, destination = 0;
        glGetIntegerv(GL_BLEND_SRC_RGB, &source);
        glGetIntegerv(GL_BLEND_DST_RGB, &destination);
        EXPECT_EQ(source, c.drawnSource);
        EXPECT_EQ(destination, GLint(GL_ONE_MINUS_SRC_ALPHA));
        EXPECT_EQ(sprite->getBlendFunc().src, c.premultiplied ? GLenum(GL_ONE) : GLenum(GL_SRC_ALPHA));
    }
}

TEST_F(SpriteTest, TrimmedFramePlacesItsRectByOffsetAndFlip) {
    CCTexture2D* texture = testsupport::rgbaTexture("sheet", 256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 255));
    CCSpriteFrame* frame =
        CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 50, 40), false, CCPoint(10, -5), CCSize(100, 80));
    CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(100, 80)));
    EXPECT_TRUE(sprite->getOffsetPosition().equals(CCPoint(35, 15)));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));
    const ccV3F_C4B_T2F_Quad& quad = sprite->getQuad();
    EXPECT_FLOAT_EQ(quad.bl.vertices.x, 35);
    EXPECT_FLOAT_EQ(quad.tr.vertices.x, 85);
    EXPECT_FLOAT_EQ(quad.tr.vertices.y, 55);

    sprite->setFlipX(true);
    EXPECT_TRUE(sprite->getOffsetPosition().equals(CCPoint(15, 15)));
    EXPECT_FLOAT_EQ(quad.bl.vertices.x, 15);
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));  // the offset compared is the unflipped one

    CCSpriteFrame* other = CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 50, 41));
    EXPECT_FALSE(sprite->isFrameDisplayed(other));

    CCSpriteFrame* shown = sprite->displayFrame();
    EXPECT_TRUE(shown->getRect().equals(CCRect(0, 0, 50, 40)));
    EXPECT_TRUE(shown->getOffset().equals(CCPoint(10, -5)));
    EXPECT_TRUE(shown->getOriginalSize().equals(CCSize(100, 80)));
    EXPECT_EQ(shown->getTexture(), texture);
}

TEST_F(SpriteTest, TextureCoordinatesOfPlainRotatedAndFlippedRects) {
    CCTexture2D* texture = testsupport::rgbaTexture("sheet", 256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 255));
    const float u = 1.0f / 256;
    struct Case {
        bool rotated, flipX;
        ccTex2F bl, tr;
    };
    const Case cases[] = {
        {false, false, {10 * u, 60 * u}, {40 * u, 20 * u}},
        {false, true, {40 * u, 60 * u}, {10 * u, 20 * u}},
        {true, false, {10 * u, 20 * u}, {50 * u, 50 * u}},
        {true, true, {10 * u, 50 * u}, {50 * u, 20 * u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotated " << c.rotated << " flipX " << c.flipX);
        CCSprite* sprite = CCSprite::createWithTexture(texture);
        sprite->setFlipX(c.flipX);
        sprite->setTextureRect(CCRect(10, 20, 30, 40), c.rotated, CCSize(30, 40));
        const ccV3F_C4B_T2F_Quad& quad = sprite->getQuad();
        EXPECT_FLOAT_EQ(quad.bl.texCoords.u, c.bl.u);
        EXPECT_FLOAT_EQ(quad.bl.texCoords.v, c.bl.v);
        EXPECT_FLOAT_EQ(quad.tr.texCoords.u, c.tr.u);
        EXPECT_FLOAT_EQ(quad.tr.texCoords.v, c.tr.v);
    }
}

TEST_F(SpriteTest, MissingFileGivesNoSprite) {
    EXPECT_EQ(CCSprite::create("no/such/image.png"), nullptr);
    EXPECT_EQ(CCSprite::createWithSpriteFrame(nullptr), nullptr);
}

TEST_F(SpriteTest, BatchedSpriteKeepsTheBatchTextureAndTracksDirtiness) {
    CCTexture2D* sheet = testsupport::quadrantTexture();
    CCTexture2D* other = testsupport::rgbaTexture("other", 2, 2, std::vector<std::uint8_t>(16, 255));
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(sheet, 0);
    CCSprite* sprite = CCSprite::createWithTexture(sheet);
    batch->addChild(sprite);
    sprite->setTexture(other);
    EXPECT_EQ(sprite->getTexture(), sheet);

    sprite->updateTransform();
    EXPECT_FALSE(sprite->isDirty());
    sprite->setPosition(CCPoint(5, 5));
    EXPECT_TRUE(sprite->isDirty());
    sprite->updateTransform();
    EXPECT_FALSE(sprite->isDirty());
    // The quad in the atlas follows the sprite's batch-space corners.
    EXPECT_FLOAT_EQ(batch->getTextureAtlas()->getQuads()[0].bl.vertices.x, 5 - sprite->getContentSize().width / 2);

    sprite->setVisible(false);
    sprite->updateTransform();
    EXPECT_FLOAT_EQ(batch->getTextureAtlas()->getQuads()[0].tr.vertices.x, 0);

    batch->removeChild(sprite, true);
    EXPECT_EQ(sprite->getBatchNode(), nullptr);
    EXPECT_EQ(sprite->getAtlasIndex(), CCSpriteIndexNotInitialized);
}

}  // namespace
