#include <cstdint>
#include <vector>

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUITestSupport.h"
#include "testsupport/SpriteTestSupport.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

using namespace engine;
using namespace engine::extension;

namespace {

const std::uint32_t kRed = 0xFF0000, kYellow = 0xFFFF00, kMagenta = 0xFF00FF, kCyan = 0x00FFFF, kGreen = 0x00FF00,
                    kBlue = 0x0000FF, kBlack = 0x000000;

// 30 x 30 texels in 10 x 10 blocks: four corners of their own colours, green edges, blue centre.
CCTexture2D* ninePatchTexture() {
    const std::uint32_t blocks[3][3] = {{kRed, kGreen, kYellow}, {kGreen, kBlue, kGreen}, {kMagenta, kGreen, kCyan}};
    std::vector<std::uint8_t> rgba;
    for (int row = 0; row < 30; ++row) {
        for (int col = 0; col < 30; ++col) {
            const std::uint32_t c = blocks[row / 10][col / 10];
            rgba.insert(rgba.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), 255});
        }
    }
    return testsupport::rgbaTexture("nine-patch", 30, 30, rgba);
}

class CCScale9SpriteTest : public GUITest {
protected:
    CCScale9Sprite* makeSprite() {
        CCTexture2D* texture = ninePatchTexture();
        EXPECT_NE(texture, nullptr);
        return CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 30, 30)));
    }
    static CCSprite* piece(CCScale9Sprite* sprite, int tag) {
        CCNode* batch = static_cast<CCNode*>(sprite->getChildren()->objectAtIndex(0));
        return static_cast<CCSprite*>(batch->getChildByTag(tag));
    }
};

TEST_F(CCScale9SpriteTest, CutsThirdsAndStretchesOnlyTheMiddle) {
    CCScale9Sprite* sprite = makeSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getOriginalSize().width, 30);
    sprite->setContentSize(CCSize(100, 40));
    sprite->visit();
    const int centre = 0, top = 1, topLeft = 6, bottomRight = 7;
    EXPECT_FLOAT_EQ(piece(sprite, centre)->getScaleX(), 8);
    EXPECT_FLOAT_EQ(piece(sprite, centre)->getScaleY(), 2);
    EXPECT_FLOAT_EQ(piece(sprite, top)->getScaleX(), 8);
    EXPECT_FLOAT_EQ(piece(sprite, topLeft)->getScaleX(), 1);
    EXPECT_TRUE(piece(sprite, topLeft)->getPosition().equals(CCPoint(0, 30)));
    EXPECT_TRUE(piece(sprite, bottomRight)->getPosition().equals(CCPoint(90, 0)));
    EXPECT_TRUE(piece(sprite, bottomRight)->getContentSize().equals(CCSize(10, 10)));
}

TEST_F(CCScale9SpriteTest, DrawsItsCornersUnscaledAtALargerSize) {
    CCScale9Sprite* sprite = makeSprite();
    ASSERT_NE(sprite, nullptr);
    sprite->setContentSize(CCSize(150, 90));
    sprite->setPosition(200, 200);  // anchor in the middle: spans (125, 155) to (275, 245)
    const PresentedFrame& frame = drawOneFrame(sprite);
    ASSERT_FALSE(frame.empty());
    const struct {
        int x, y;  // GL points from the sprite's bottom-left corner
        std::uint32_t colour;
    } probes[] = {
        {5, 85, kRed},     {145, 85, kYellow}, {5, 5, kMagenta}, {145, 5, kCyan},     // corners
        {9, 9, kMagenta},  {11, 9, kGreen},    {9, 11, kGreen},  {140, 80, kYellow},  // 10 x 10 each
        {138, 80, kGreen}, {140, 78, kGreen},  {75, 5, kGreen},  {75, 85, kGreen},    // edges
        {5, 45, kGreen},   {145, 45, kGreen},  {75, 45, kBlue},  {11, 11, kBlue},     // centre
        {138, 78, kBlue},  {-3, 45, kBlack},   {75, 93, kBlack},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
        EXPECT_EQ(rgb(frame.pixel(125 + p.x, 959 - (155 + p.y))), p.colour);
    }
}

TEST_F(CCScale9SpriteTest, ColourAndOpacitySurviveARebuild) {
    CCScale9Sprite* sprite = makeSprite();
    ASSERT_NE(sprite, nullptr);
    sprite->setColor(ccColor3B{10, 20, 30});
    sprite->setOpacity(99);
    sprite->setContentSize(CCSize(60, 60));
    sprite->setCapInsets(CCRect(5, 5, 20, 20));
    EXPECT_TRUE(sprite->getContentSize().equals(CCSize(60, 60))) << "the size is kept through the rebuild";
    for (int tag = 0; tag < 9; ++tag) {
        SCOPED_TRACE(tag);
        CCSprite* p = piece(sprite, tag);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getColor().g, 20);
        EXPECT_EQ(p->getOpacity(), 99);
    }
    EXPECT_TRUE(piece(sprite, 6)->getContentSize().equals(CCSize(5, 5)));
    EXPECT_TRUE(piece(sprite, 0)->getContentSize().equals(CCSize(20, 20)));

    // One inset at 0 with the others set still cuts by the computed rectangle.
    sprite->setInsetLeft(4);
    sprite->setInsetTop(6);
    sprite->setInsetRight(8);
    EXPECT_TRUE(sprite->getCapInsets().equals(CCRect(4, 6, 18, 24)));
    EXPECT_TRUE(piece(sprite, 8)->getContentSize().equals(CCSize(4, 0)));
}

TEST_F(CCScale9SpriteTest, RotatedFramePiecesComeFromTheTurnedAtlasRectangle) {
    // A 20 x 40 image stored turned a quarter in the atlas, occupying (2, 3, 40 x 20).
    CCTexture2D* texture = ninePatchTexture();
    ASSERT_NE(texture, nullptr);
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 9);
    CCScale9Sprite* sprite = new CCScale9Sprite();
    ASSERT_TRUE(sprite->initWithBatchNode(batch, CCRect(2, 3, 20, 40), true, CCRect(5, 10, 10, 20)));
    sprite->autorelease();
    const struct {
        int tag;
        CCRect atlas;
    } cases[] = {
        {6, CCRect(2 + 40 - (0 + 10), 3 + 0, 5, 10)},    // top left (0, 0, 5, 10)
        {8, CCRect(2 + 40 - (30 + 10), 3 + 0, 5, 10)},   // bottom left (0, 30, 5, 10)
        {0, CCRect(2 + 40 - (10 + 20), 3 + 5, 10, 20)},  // centre (5, 10, 10, 20)
        {5, CCRect(2 + 40 - (0 + 10), 3 + 15, 5, 10)},   // top right (15, 0, 5, 10)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        CCSprite* p = piece(sprite, c.tag);
        EXPECT_TRUE(p->isTextureRectRotated());
        EXPECT_TRUE(p->getTextureRect().equals(c.atlas))
            << p->getTextureRect().origin.x << "," << p->getTextureRect().origin.y << " "
            << p->getTextureRect().size.width << "x" << p->getTextureRect().size.height;
    }
}

TEST_F(CCScale9SpriteTest, EmptySpriteOnlyStoresItsSettings) {
    CCScale9Sprite* sprite = CCScale9Sprite::create();
    ASSERT_NE(sprite, nullptr);
    sprite->setOpacity(7);
    sprite->setInsetLeft(3);
    sprite->setPreferredSize(CCSize(40, 20));
    sprite->visit();
    EXPECT_EQ(sprite->getOpacity(), 7);
    EXPECT_EQ(sprite->getChildrenCount(), 0u);
    EXPECT_TRUE(sprite->getPreferredSize().equals(CCSize(40, 20)));
}

TEST_F(CCScale9SpriteTest, CreatesFromACachedFrameNameOrLogsAndGivesNull) {
    CCTexture2D* texture = ninePatchTexture();
    ASSERT_NE(texture, nullptr);
    // A sheet of one frame, as a sprite-sheet file describes it.
    CCDictionary* frame = CCDictionary::create();
    frame->setObject(CCString::create("{{0,0},{30,30}}"), "frame");
    CCDictionary* frames = CCDictionary::create();
    frames->setObject(frame, "nine.png");
    CCDictionary* metadata = CCDictionary::create();
    metadata->setObject(CCString::create("1"), "format");
    CCDictionary* sheet = CCDictionary::create();
    sheet->setObject(frames, "frames");
    sheet->setObject(metadata, "metadata");
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithDictionary(sheet, texture);
    CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrameName("nine.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getOriginalSize().width, 30);
    sprite->setContentSize(CCSize(100, 40));
    sprite->visit();
    EXPECT_FLOAT_EQ(piece(sprite, 0)->getScaleX(), 8) << "cut into thirds like a sprite made from the frame";

    CCScale9Sprite* inset = new CCScale9Sprite();
    EXPECT_TRUE(inset->initWithSpriteFrameName("nine.png", CCRect(5, 5, 20, 20)));
    EXPECT_FLOAT_EQ(inset->getCapInsets().size.width, 20);
    inset->release();

    testing::internal::CaptureStderr();
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameName("missing.png"), nullptr);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrameName(nullptr), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Could not allocate CCScale9Sprite()"), std::string::npos);
    EXPECT_EQ(CCScale9Sprite::createWithSpriteFrame(nullptr), nullptr);
    cache->removeSpriteFramesFromDictionary(sheet);
}

}  // namespace
