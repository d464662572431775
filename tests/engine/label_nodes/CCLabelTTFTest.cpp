#include "label_nodes/CCLabelTTF.h"

#include "CCConfiguration.h"
#include "CCDirector.h"
#include "testsupport/DirectorTest.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/ios/EAGLView.h"
#include "textures/CCTexture2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Reaches the director's content scale factor, which nothing in the engine changes.
struct ScaleAccess : CCDirector {
    static void set(CCDirector* director, float scale) { director->*(&ScaleAccess::m_fContentScaleFactor) = scale; }
};

class CCLabelTTFTest : public testsupport::DirectorTest {
protected:
    void TearDown() override {
        for (CCTexture2D* texture : seen) {
            texture->release();
        }
        ScaleAccess::set(director, 1.0f);
        DirectorTest::TearDown();
    }

    // Whether the label holds a texture other than the one it had at the last call; textures
    // are kept so that a new one cannot reuse an old one's address.
    bool rendered(CCLabelTTF* label) {
        CCTexture2D* texture = label->getTexture();
        const bool changed = texture != last;
        last = texture;
        if (texture) {
            texture->retain();
            seen.push_back(texture);
        }
        return changed;
    }

    // Inked pixels of the presented frame in a rectangle given from its top-left corner.
    static int ink(int x0, int y0, int x1, int y1) {
        const PresentedFrame& shown = presentedFrame();
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += (shown.pixel(x, y) >> 8) != 0;
            }
        }
        return count;
    }

    void show(const std::vector<CCNode*>& nodes) {
        CCScene* scene = CCScene::create();
        for (CCNode* node : nodes) {
            scene->addChild(node);
        }
        director->runWithScene(scene);
        director->mainLoop();
    }

    CCTexture2D* last = nullptr;
    std::vector<CCTexture2D*> seen;
};

TEST_F(CCLabelTTFTest, RendersOnlyWhenTheTextOrAPropertyChanges) {
    CCLabelTTF* label = CCLabelTTF::create("", "Helvetica", 12);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getHorizontalAlignment(), kCCTextAlignmentCenter);
    rendered(label);
    label->setFontSize(40);
    EXPECT_FALSE(rendered(label)) << "no text, nothing to render";
    label->setString("A");
    ASSERT_TRUE(rendered(label));
    CCLabelTTF* small = CCLabelTTF::create("A", "Helvetica", 12);
    EXPECT_GT(label->getTexture()->getContentSize().height, small->getTexture()->getContentSize().height)
        << "the size set before the text was used";
    EXPECT_TRUE(label->getTextureRect().size.equals(label->getTexture()->getContentSize()));

    const struct {
        const char* what;
        std::function<void()> change;
        bool renders;
    } steps[] = {
        {"same text", [&] { label->setString("A"); }, false},
        {"new text", [&] { label->setString("AB"); }, true},
        {"same size", [&] { label->setFontSize(40); }, false},
        {"same dimensions", [&] { label->setDimensions(CCSizeZero); }, false},
        {"new dimensions", [&] { label->setDimensions(CCSize(100, 60)); }, true},
        {"texture of the dimensions",
         [&] { EXPECT_TRUE(label->getTexture()->getContentSize().equals(CCSize(100, 60))); }, false},
        {"same alignment", [&] { label->setHorizontalAlignment(kCCTextAlignmentCenter); }, false},
        {"new alignment", [&] { label->setHorizontalAlignment(kCCTextAlignmentRight); }, true},
        {"new vertical alignment", [&] { label->setVerticalAlignment(kCCVerticalTextAlignmentBottom); }, true},
        {"same font", [&] { label->setFontName("Helvetica"); }, false},
        {"new font", [&] { label->setFontName("Courier"); }, true},
        {"shadow without update", [&] { label->enableShadow(CCSize(2, -2), 0.5f, 1.0f, false); }, false},
        {"same shadow", [&] { label->enableShadow(CCSize(2, -2), 0.5f, 1.0f); }, false},
        {"new shadow", [&] { label->enableShadow(CCSize(3, -3), 0.5f, 1.0f); }, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(rendered(label), step.renders);
    }
    EXPECT_STREQ(label->getFontName(), "Courier");
}

TEST_F(CCLabelTTFTest, DefinitionScalesSizesForTheContentScaleButNotTheBlur) {
    CCLabelTTF* label = CCLabelTTF::create();
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getFontName(), "Helvetica");
    EXPECT_EQ(label->getHorizontalAlignment(), kCCTextAlignmentLeft);
    label->setFontSize(12.7f);
    label->setDimensions(CCSize(100, 20));
    label->setVerticalAlignment(kCCVerticalTextAlignmentCenter);
    label->enableShadow(CCSize(2, -3), 0.25f, 1.5f, false);

    ScaleAccess::set(director, 2.0f);
    const struct {
        bool adjust;
        int size;
        CCSize dimensions, offset;
    } cases[] = {
        {true, 25, CCSize(200, 40), CCSize(4, -6)},
        {false, 12, CCSize(100, 20), CCSize(2, -3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adjust);
        const ccFontDefinition d = label->prepareTextDefinition(c.adjust);
        EXPECT_EQ(d.m_fontName, "Helvetica");
        EXPECT_EQ(d.m_fontSize, c.size);
        EXPECT_EQ(d.m_alignment, kCCTextAlignmentLeft);
        EXPECT_EQ(d.m_vertAlignment, kCCVerticalTextAlignmentCenter);
        EXPECT_TRUE(d.m_dimensions.equals(c.dimensions));
        EXPECT_TRUE(d.m_shadow.m_shadowEnabled);
        EXPECT_TRUE(d.m_shadow.m_shadowOffset.equals(c.offset));
        EXPECT_FLOAT_EQ(d.m_shadow.m_shadowBlur, 1.5f);
        EXPECT_FLOAT_EQ(d.m_shadow.m_shadowOpacity, 0.25f);
        EXPECT_FALSE(d.m_stroke.m_strokeEnabled);
        EXPECT_EQ(d.m_fontFillColor.g, 255);
    }
}

TEST_F(CCLabelTTFTest, TextIsDrawnWhereItsAlignmentPutsIt) {
    CCLabelTTF* left = CCLabelTTF::create("MMM", "Helvetica", 40, CCSize(600, 80), kCCTextAlignmentLeft,
                                          kCCVerticalTextAlignmentCenter);
    CCLabelTTF* right = CCLabelTTF::create("MMM", "Helvetica", 40, CCSize(600, 80), kCCTextAlignmentRight,
                                           kCCVerticalTextAlignmentCenter);
    CCLabelTTF* changing = CCLabelTTF::create("", "Helvetica", 40);
    ASSERT_TRUE(left && right && changing);
    left->setPosition(CCPoint(320, 800));
    right->setPosition(CCPoint(320, 600));
    changing->setPosition(CCPoint(320, 300));
    show({left, right, changing});

    // Left label: rows 120..200 from the top, spanning x 20..620.
    EXPECT_GT(ink(20, 120, 220, 200), 100);
    EXPECT_EQ(ink(420, 120, 620, 200), 0);
    // Right label: rows 320..400.
    EXPECT_EQ(ink(20, 320, 220, 400), 0);
    EXPECT_GT(ink(420, 320, 620, 400), 100);
    EXPECT_EQ(ink(0, 600, 640, 720), 0) << "an empty label shows nothing";

    changing->setString("MMMMMMMM");
    director->mainLoop();
    EXPECT_GT(ink(220, 600, 420, 720), 100);
    EXPECT_EQ(ink(0, 0, 640, 100), 0);
}

TEST_F(CCLabelTTFTest, ALabelTallerThanTheLargestTextureAsksForNone) {
    CCLabelTTF* line = CCLabelTTF::create("W", "Helvetica", 24);
    ASSERT_NE(line, nullptr);
    const int lineHeight = int(line->getTexture()->getContentSize().height);
    ASSERT_GT(lineHeight, 0);
    std::string text = "W";
    for (int lines = 1; lines * lineHeight <= CCConfiguration::sharedConfiguration()->getMaxTextureSize(); ++lines) {
        text += "\nW";
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    CCLabelTTF* huge = CCLabelTTF::create(text.c_str(), "Helvetica", 24);
    ASSERT_NE(huge, nullptr);
    EXPECT_EQ(huge->getTexture()->getName(), 0u);
    EXPECT_TRUE(huge->getTextureRect().size.equals(CCSizeZero));
    show({huge});
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
