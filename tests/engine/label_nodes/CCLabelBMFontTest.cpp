#include "label_nodes/CCLabelBMFont.h"

#include "CCDirector.h"
#include "Foundation/NSBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "testsupport/ImageFixtures.h"
#include "label_nodes/CCBMFontConfiguration.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/TempDirectory.h"
#include "platform/CCFileUtils.h"
#include "platform/ios/EAGLView.h"
#include "sprite_nodes/CCSprite.h"
#include "textures/CCTextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Glyphs 10 x 20 pixels advancing 12 (A, B), a space advancing 6 and a W 30 pixels wide; line
// height 32; A followed by B is kerned by -2.
const char* const kFont =
    "info face=\"Test\" size=20 padding=0,0,0,0\n"
    "common lineHeight=32 base=26 scaleW=64 scaleH=32 pages=1\n"
    "page id=0 file=\"glyphs.png\"\n"
    "chars count=4\n"
    "char id=65 x=0 y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=12\n"
    "char id=66 x=10 y=0 width=10 height=20 xoffset=0 yoffset=2 xadvance=12\n"
    "char id=32 x=20 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=6\n"
    "char id=87 x=20 y=0 width=30 height=20 xoffset=0 yoffset=2 xadvance=30\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

class CCLabelBMFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        NSBundle::setMainBundlePath(bundle.path());
        CCFileUtils::sharedFileUtils()->purgeCachedEntries();
        bundle.write("font.fnt", kFont);
        const fixtures::Bytes png = fixtures::png(64, 32, 4, fixtures::Bytes(64 * 32 * 4, 255));
        bundle.write("glyphs.png", std::string(png.begin(), png.end()));
    }
    void TearDown() override {
        director->end();
        director->mainLoop();
    }

    static CCSprite* glyph(CCLabelBMFont* label, int tag) { return static_cast<CCSprite*>(label->getChildByTag(tag)); }

    static void expectAt(CCLabelBMFont* label, int tag, float x, float y) {
        SCOPED_TRACE(tag);
        CCSprite* sprite = glyph(label, tag);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isVisible());
        EXPECT_FLOAT_EQ(sprite->getPosition().x, x);
        EXPECT_FLOAT_EQ(sprite->getPosition().y, y);
    }

    static int visibleGlyphs(CCLabelBMFont* label) {
        int count = 0;
        for (unsigned int i = 0; i < label->getChildrenCount(); ++i) {
            count += static_cast<CCNode*>(label->getChildren()->objectAtIndex(i))->isVisible();
        }
        return count;
    }

    testsupport::TestApplication app;
    TempDirectory bundle;
    CCDirector* director = nullptr;
};

TEST_F(CCLabelBMFontTest, GlyphsArePlacedByOffsetsAdvancesKerningAndLines) {
    const struct {
        const char* text;
        struct {
            int tag;
            float x, y;
        } glyphs[2];
        CCSize size;
    } cases[] = {
        {"AB", {{0, 5, 20}, {1, 15, 20}}, CCSize(22, 32)},
        {"A\nB", {{0, 5, 52}, {2, 3, 20}}, CCSize(12, 64)},
        {"AxB", {{0, 5, 20}, {2, 15, 20}}, CCSize(22, 32)},
        {"W", {{0, 15, 20}, {0, 15, 20}}, CCSize(30, 32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CCLabelBMFont* label = CCLabelBMFont::create(c.text, "font.fnt");
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->getString(), c.text);
        for (const auto& g : c.glyphs) {
            expectAt(label, g.tag, g.x, g.y);
            EXPECT_TRUE(glyph(label, g.tag)->getContentSize().equals(CCSize(c.text[0] == 'W' ? 30 : 10, 20)));
        }
        EXPECT_TRUE(label->getContentSize().equals(c.size))
            << label->getContentSize().width << " x " << label->getContentSize().height;
    }
}

TEST_F(CCLabelBMFontTest, TextChangesReuseGlyphSpritesAndEmptyTextHidesThem) {
    CCLabelBMFont* label = CCLabelBMFont::create("ABAB", "font.fnt");
    ASSERT_NE(label, nullptr);
    CCSprite* first = glyph(label, 0);
    label->setString("BA");
    EXPECT_EQ(glyph(label, 0), first);
    EXPECT_EQ(label->getChildrenCount(), 4u);
    EXPECT_EQ(visibleGlyphs(label), 2);
    EXPECT_TRUE(label->getContentSize().equals(CCSize(24, 32)));
    label->setString("");
    EXPECT_EQ(visibleGlyphs(label), 0);
    EXPECT_TRUE(label->getContentSize().equals(CCSize(24, 32))) << "an empty text keeps the size";
    EXPECT_STREQ(label->getString(), "");
}

TEST_F(CCLabelBMFontTest, WidthBreaksBeforeTheCrossingWordOrAtTheCrossingGlyph) {
    const struct {
        const char* text;
        float width;
        bool withoutSpaces;
        int lines;
    } cases[] = {
        {"AB AB", 30, false, 2},  // laid out again as "AB\nAB"
        {"AB AB", 60, false, 1},
        {"AAAA", 30, true, 2},  // laid out again as "AA\nAA"
        {"W", 20, true, 1},     // one glyph wider than the width stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + std::string(" ") + std::to_string(int(c.width)));
        CCLabelBMFont* label = CCLabelBMFont::create(c.text, "font.fnt");
        ASSERT_NE(label, nullptr);
        label->setLineBreakWithoutSpace(c.withoutSpaces);
        label->setWidth(c.width);
        EXPECT_FLOAT_EQ(label->getContentSize().height, 32.0f * c.lines);
        EXPECT_STREQ(label->getString(), c.text);
        if (c.lines == 2) {
            expectAt(label, 0, 5, 52);
            expectAt(label, 1, c.text[1] == 'B' ? 15 : 17, 52);
            EXPECT_EQ(glyph(label, 2)->isVisible(), false) << "the line feed has no glyph";
            expectAt(label, 3, 5, 20);
        }
    }
}

TEST_F(CCLabelBMFontTest, ScalingReRunsTheLineBreaking) {
    CCLabelBMFont* label = CCLabelBMFont::create("AB A", "font.fnt");
    ASSERT_NE(label, nullptr);
    label->setWidth(40);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 32.0f);
    label->setScale(2);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 64.0f);
    expectAt(label, 0, 5, 52);
}

TEST_F(CCLabelBMFontTest, LinesAreShiftedByAlignment) {
    const struct {
        CCTextAlignment alignment;
        float firstLine, secondLine;
    } cases[] = {
        {kCCTextAlignmentLeft, 0, 0},
        {kCCTextAlignmentCenter, 1, 6},
        {kCCTextAlignmentRight, 2, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        CCLabelBMFont* label =
            CCLabelBMFont::create("AB\nA", "font.fnt", kCCLabelAutomaticWidth, c.alignment, CCPointZero);
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getContentSize().width, 22.0f);
        expectAt(label, 0, 5 + c.firstLine, 52);
        expectAt(label, 1, 15 + c.firstLine, 20 + 32);
        expectAt(label, 3, 5 + c.secondLine, 20);
    }
    // A character the font lacks in a line does not stop the shift.
    CCLabelBMFont* gap =
        CCLabelBMFont::create("AxB\nA", "font.fnt", kCCLabelAutomaticWidth, kCCTextAlignmentRight, CCPointZero);
    ASSERT_NE(gap, nullptr);
    expectAt(gap, 0, 5 + 2, 52);
    expectAt(gap, 4, 5 + 12, 20);
}

TEST_F(CCLabelBMFontTest, ColourAndOpacityCascadeToGlyphsUnlessTurnedOff) {
    CCLabelBMFont* label = CCLabelBMFont::create("AB", "font.fnt");
    ASSERT_NE(label, nullptr);
    label->setColor(ccColor3B{255, 0, 0});
    label->setOpacity(128);
    EXPECT_EQ(glyph(label, 1)->getDisplayedColor().r, 255);
    EXPECT_EQ(glyph(label, 1)->getDisplayedColor().g, 0);
    EXPECT_EQ(glyph(label, 1)->getDisplayedOpacity(), 128);
    label->setString("ABA");
    EXPECT_EQ(glyph(label, 2)->getDisplayedColor().g, 0) << "a new glyph takes the label's colour";
    EXPECT_EQ(glyph(label, 2)->getDisplayedOpacity(), 128);

    label->setCascadeColorEnabled(false);
    label->setCascadeOpacityEnabled(false);
    label->setColor(ccColor3B{0, 255, 0});
    label->setOpacity(40);
    EXPECT_EQ(label->getColor().g, 255);
    EXPECT_EQ(label->getOpacity(), 40);
    EXPECT_EQ(glyph(label, 0)->getDisplayedColor().r, 255);
    EXPECT_EQ(glyph(label, 0)->getDisplayedOpacity(), 128);
    EXPECT_FALSE(label->isCascadeColorEnabled());
    EXPECT_FALSE(label->isCascadeOpacityEnabled());
}

TEST_F(CCLabelBMFontTest, LabelsShareTheirFontAndNeedItsFiles) {
    CCLabelBMFont* one = CCLabelBMFont::create("A", "font.fnt");
    CCLabelBMFont* two = CCLabelBMFont::create("B", "font.fnt");
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->getConfiguration(), two->getConfiguration());
    EXPECT_EQ(one->getTexture(), two->getTexture());
    EXPECT_EQ(one->kerningAmountForFirst('A', 'B'), -2);
    EXPECT_STREQ(one->getFntFile(), "font.fnt");

    bundle.write("nopng.fnt", "common lineHeight=32\npage id=0 file=\"missing.png\"\nchar id=65\n");
    EXPECT_EQ(CCLabelBMFont::create("A", "missing.fnt"), nullptr);
    EXPECT_EQ(CCLabelBMFont::create("A", "nopng.fnt"), nullptr);
    CCLabelBMFont* empty = CCLabelBMFont::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

TEST_F(CCLabelBMFontTest, GlyphsDrawWhereTheyAreLaidOut) {
    CCLabelBMFont* label = CCLabelBMFont::create("A B", "font.fnt");
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(CCPointZero);
    label->setPosition(CCPoint(100, 100));
    CCScene* scene = CCScene::create();
    scene->addChild(label);
    director->runWithScene(scene);
    director->mainLoop();
    const PresentedFrame& shown = EAGLView::sharedEGLView()->context()->lastPresentedFrame();
    // Top-left origin: the glyphs' centres sit 20 points above the label's bottom.
    EXPECT_EQ(shown.pixel(105, 960 - 120) >> 8, 0xFFFFFFu);
    EXPECT_EQ(shown.pixel(123, 960 - 120) >> 8, 0xFFFFFFu);
    EXPECT_EQ(shown.pixel(113, 960 - 120) >> 8, 0u) << "the space between them";
    EXPECT_EQ(shown.pixel(105, 960 - 135) >> 8, 0u) << "above the glyphs";
}

}  // namespace
