#include <fstream>

#include "CCBReader/CCBAnimationManager.h"
#include "testsupport/CCBTestSupport.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "testsupport/SpriteTestSupport.h"
#include "testsupport/TextureTestSupport.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayerGradient.h"
#include "sprite_nodes/CCSprite.h"

using namespace ccbtest;

namespace {

class StandardLoadersTest : public CCBTest {
protected:
    void SetUp() override {
        CCBTest::SetUp();
        ASSERT_TRUE(testsupport::textureTestGL());
    }

    // An image file name whose texture is in the cache: red (or green) 4 x 2 texels.
    std::string image(const std::string& name, bool red) {
        std::string path = dir.file(name);
        std::ofstream(path) << "";
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 8; ++i) {
            rgba.insert(rgba.end(), {std::uint8_t(red ? 255 : 0), std::uint8_t(red ? 0 : 255), 0, 255});
        }
        EXPECT_NE(testsupport::rgbaTexture(path.c_str(), 4, 2, rgba), nullptr);
        return path;
    }
    static Property frame(const std::string& name, const std::string& file) {
        return Property{kCCBPropTypeSpriteFrame, name, {Str(""), Str(file)}};
    }
};

TEST_F(StandardLoadersTest, DefaultLibraryResolvesTheStandardClassNamesOnly) {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    for (const char* name : {"CCNode", "CCLayer", "CCLayerColor", "CCLayerGradient", "CCSprite", "CCLabelBMFont",
                             "CCLabelTTF", "CCScale9Sprite", "CCScrollView", "CCBFile", "CCMenu", "CCMenuItemImage",
                             "CCControlButton", "CCParticleSystemQuad"}) {
        EXPECT_NE(library->getCCNodeLoader(name), nullptr) << name;
    }
    EXPECT_EQ(library->getCCNodeLoader("CCSpriteX"), nullptr);
}

TEST_F(StandardLoadersTest, SpriteTakesItsFrameFlipsColourAndOpacityAndKeepsItsFrameWhenOneFailsToLoad) {
    std::string red = image("red.png", true);
    Document doc;
    doc.root = node("CCNode", {},
                    {node("CCSprite", {frame("displayFrame", red), Property{kCCBPropTypeFlip, "flip", {B(1), B(0)}},
                                       Property{kCCBPropTypeColor3, "color", {B(1), B(2), B(3)}},
                                       Property{kCCBPropTypeByte, "opacity", {B(77)}}}),
                     node("CCSprite", {frame("displayFrame", red), frame("displayFrame", dir.file("no.png"))})});
    CCNode* root = read(doc);
    ASSERT_NE(root, nullptr);
    auto* sprite = dynamic_cast<CCSprite*>(childAt(root, 0));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), CCTextureCache::sharedTextureCache()->addImage(red.c_str()));
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 4);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());
    EXPECT_EQ(sprite->getColor().b, 3);
    EXPECT_EQ(sprite->getOpacity(), 77);
    auto* kept = static_cast<CCSprite*>(childAt(root, 1));
    EXPECT_EQ(kept->getTexture(), sprite->getTexture()) << "a frame that failed to load changes nothing";
}

TEST_F(StandardLoadersTest, DisplayFrameTrackSwitchesAtTheSegmentsEnd) {
    std::string red = image("red.png", true);
    std::string green = image("green.png", false);
    Node sprite = node("CCSprite", {frame("displayFrame", red)});
    sprite.animations = {NodeAnimation{
        0,
        {AnimatedProperty{"displayFrame",
                          kCCBPropTypeSpriteFrame,
                          {Keyframe{0, 1, 0, {Str(""), Str(red)}}, Keyframe{1, 1, 0, {Str(""), Str(green)}}}}}}};
    Document doc;
    doc.root = node("CCNode", {}, {sprite});
    Sequence seq;
    seq.name = "blink";
    seq.id = 0;
    seq.duration = 1;
    doc.sequences = {seq};
    doc.autoPlaySequenceId = 0;
    CCNode* root = read(doc);
    ASSERT_NE(root, nullptr);
    root->onEnter();
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    auto* shown = static_cast<CCSprite*>(childAt(root, 0));
    CCTexture2D* greenTexture = CCTextureCache::sharedTextureCache()->addImage(green.c_str());
    scheduler->update(0);
    scheduler->update(0.9f);
    EXPECT_NE(shown->getTexture(), greenTexture);
    scheduler->update(0.2f);
    EXPECT_EQ(shown->getTexture(), greenTexture);
    root->onExit();
    root->cleanup();
}

TEST_F(StandardLoadersTest, TextLabelAndGradientTakeTheirProperties) {
    Document doc;
    doc.root = node("CCNode", {},
                    {node("CCLabelTTF", {Property{kCCBPropTypeFontTTF, "fontName", {Str("Arial")}},
                                         Property{kCCBPropTypeFloatScale, "fontSize", {F(24), U(1)}},
                                         Property{kCCBPropTypeText, "string", {Str("Hello")}},
                                         Property{kCCBPropTypeIntegerLabeled, "horizontalAlignment", {S(2)}},
                                         size("dimensions", 200, 50, 0)}),
                     node("CCLayerGradient",
                          {Property{kCCBPropTypeColor3, "startColor", {B(9), B(8), B(7)}},
                           Property{kCCBPropTypeByte, "endOpacity", {B(66)}},
                           Property{kCCBPropTypePoint, "vector", {F(1), F(0)}}, check("isKeyboardEnabled", true)})});
    testing::internal::CaptureStderr();
    CCNode* root = read(doc);
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(root, nullptr);
    auto* label = dynamic_cast<CCLabelTTF*>(childAt(root, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(label->getFontSize(), 24);
    EXPECT_STREQ(label->getString(), "Hello");
    EXPECT_EQ(static_cast<int>(label->getHorizontalAlignment()), 2);
    EXPECT_FLOAT_EQ(label->getDimensions().width, 200);
    auto* gradient = dynamic_cast<CCLayerGradient*>(childAt(root, 1));
    ASSERT_NE(gradient, nullptr);
    EXPECT_EQ(gradient->getStartColor().r, 9);
    EXPECT_EQ(gradient->getEndOpacity(), 66);
    EXPECT_FLOAT_EQ(gradient->getVector().x, 1);
    EXPECT_EQ(log.find("Unexpected property"), std::string::npos) << log;
}

}  // namespace
