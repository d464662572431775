#include <algorithm>
#include <map>

#include "WidgetTestSupport.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "tools/CCBOwner.h"
#include "tools/CCLabelTTFEx.h"
#include "tools/CCLanguageTTF.h"
#include "utilities/CCLanguageTextProvider.h"
#include "tools/CCNumberTTF.h"

using namespace engine;
using namespace widgettest;

namespace {

// Language tables of a few texts, installed the way the game installs its own.
class Words : public CCObject {
public:
    std::string text(int id) {
        auto found = m_texts.find(id);
        return found == m_texts.end() ? "" : found->second;
    }
    std::map<int, std::string> m_texts{{102, "Enter"}, {7, "Seven"}};
};

class LanguageLabelsTest : public WidgetTest {
protected:
    void TearDown() override {
        provider()->setTextCallback(nullptr);
        WidgetTest::TearDown();
    }
    CCLanguageTextProvider* provider() { return CCLanguageTextProvider::sharedProvider(); }
    void installWords() { provider()->setTextCallback(&words, static_cast<SEL_GetLanguageText>(&Words::text)); }
    // Reads a one-label layout and returns the label.
    CCNode* loadLabel(const std::string& className, std::vector<Property> standard, std::vector<Property> extras) {
        saveLayout("label",
                   document(node("CCNode", {}, {member(custom(node(className, standard), extras), "m_pLabel")})));
        CCBOwner* owner = CCBOwner::create();
        if (!owner->readNodeGraphFromFile("label", owner, owner, nullptr, nullptr)) {
            return nullptr;
        }
        return static_cast<CCNode*>(owner->getMemberVariable("m_pLabel"));
    }

    Words words;
};

TEST_F(LanguageLabelsTest, ProviderAnswersOnlyOnceTablesAreInstalled) {
    std::string text = "kept";
    EXPECT_FALSE(provider()->getText(102, text));
    EXPECT_EQ(text, "kept");
    installWords();
    EXPECT_TRUE(provider()->getText(102, text));
    EXPECT_EQ(text, "Enter");
    EXPECT_TRUE(provider()->getText(5, text));  // the tables lack it
    EXPECT_EQ(text, "");
    provider()->setTextCallback([](int id) { return "#" + std::to_string(id); });
    EXPECT_TRUE(provider()->getText(3, text));
    EXPECT_EQ(text, "#3");
}

TEST_F(LanguageLabelsTest, SplitAndParseColor) {
    typedef std::vector<std::string> Pieces;
    struct SplitCase {
        std::string text, delimiter;
        Pieces pieces;
    };
    for (const SplitCase& c :
         {SplitCase{"a,b", ",", {"a", "b"}}, SplitCase{"", ",", {""}}, SplitCase{"a,,b,", ",", {"a", "", "b"}},
          SplitCase{"a::b", "::", {"a", "b"}}, SplitCase{"a,b", "", {"a,b"}}}) {
        EXPECT_EQ(CCLanguageTextProvider::split(c.text, c.delimiter), c.pieces) << c.text;
    }

    struct ColorCase {
        std::string text;
        bool parsed;
        int r, g, b;
    };
    for (const ColorCase& c : {ColorCase{"255,128,0", true, 255, 128, 0}, ColorCase{" 12,x,300", true, 12, 0, 44},
                               ColorCase{"-1,2,3,4", true, 255, 2, 3}, ColorCase{"1,2", false, 9, 9, 9},
                               ColorCase{"", false, 9, 9, 9}, ColorCase{"99999999999999999999,1,1", true, 255, 1, 1}}) {
        ccColor3B color = {9, 9, 9};
        EXPECT_EQ(CCLanguageTextProvider::parseColor(c.text, color), c.parsed) << c.text;
        EXPECT_EQ(color.r, c.r) << c.text;
        EXPECT_EQ(color.g, c.g) << c.text;
        EXPECT_EQ(color.b, c.b) << c.text;
    }
}

TEST_F(LanguageLabelsTest, LabelsTakeTheirTextIdWhenTablesAreThere) {
    for (const char* className : {"CCLanguageTTF", "CCLabelTTFEx", "CCNumberTTF"}) {
        provider()->setTextCallback(nullptr);
        CCLabelTTF* label =
            dynamic_cast<CCLabelTTF*>(loadLabel(className, {text("string", "file")}, {integer("TextId", 102)}));
        ASSERT_NE(label, nullptr) << className;
        EXPECT_STREQ(label->getString(), "file") << className;

        installWords();
        label = dynamic_cast<CCLabelTTF*>(loadLabel(className, {text("string", "file")}, {integer("TextId", 102)}));
        EXPECT_STREQ(label->getString(), "Enter") << className;
        label = dynamic_cast<CCLabelTTF*>(loadLabel(className, {text("string", "file")}, {integer("TextId", 55)}));
        EXPECT_STREQ(label->getString(), "") << className;  // an id the tables lack
    }
    EXPECT_NE(dynamic_cast<CCLanguageTTF*>(loadLabel("CCLanguageTTF", {}, {})), nullptr);
    EXPECT_NE(dynamic_cast<CCNumberTTF*>(loadLabel("CCNumberTTF", {}, {})), nullptr);
}

TEST_F(LanguageLabelsTest, ShadowEffectsFollowTheirNameAndFontSize) {
    struct Case {
        std::string effect;
        float size, width, height;
    };
    for (const Case& c : {Case{"LeftTop", 24, -1, 1}, Case{"LeftTop", 25, -2, 2}, Case{"RightTop", 20, 1, 1},
                          Case{"LeftBottom", 30, -2, -2}, Case{"RightBottom", 12, 1, -1}}) {
        CCLabelTTFEx* label = dynamic_cast<CCLabelTTFEx*>(
            loadLabel("CCLabelTTFEx", {fontSize(c.size), text("string", "Hi")}, {string("FontEffect", c.effect)}));
        ASSERT_NE(label, nullptr);
        ccFontDefinition definition = label->prepareTextDefinition(false);
        EXPECT_TRUE(definition.m_shadow.m_shadowEnabled) << c.effect;
        EXPECT_FLOAT_EQ(definition.m_shadow.m_shadowOffset.width, c.width) << c.effect << c.size;
        EXPECT_FLOAT_EQ(definition.m_shadow.m_shadowOffset.height, c.height) << c.effect << c.size;
    }
    CCLabelTTFEx* unknown = dynamic_cast<CCLabelTTFEx*>(
        loadLabel("CCLabelTTFEx", {text("string", "Hi")}, {string("FontEffect", "Sparkle")}));
    EXPECT_EQ(unknown->getFontEffect(), 0);
    EXPECT_FALSE(unknown->prepareTextDefinition(false).m_shadow.m_shadowEnabled);

    installWords();  // a text id wins over a shadow
    CCLabelTTFEx* fetched = dynamic_cast<CCLabelTTFEx*>(
        loadLabel("CCLabelTTFEx", {text("string", "Hi")}, {string("FontEffect", "LeftTop"), integer("TextId", 7)}));
    EXPECT_STREQ(fetched->getString(), "Seven");
    EXPECT_FALSE(fetched->prepareTextDefinition(false).m_shadow.m_shadowEnabled);
}

// The darkest and brightest red channel along the middle row of the label, drawn over grey.
std::pair<int, int> rangeAcross(CCLabelTTFEx* label, const PresentedFrame& frame) {
    int darkest = 255, brightest = 0;
    int y = 960 - static_cast<int>(label->getPositionY());
    for (int x = 200; x < 440; ++x) {
        int red = static_cast<int>(frame.pixel(x, y) >> 24);
        darkest = std::min(darkest, red);
        brightest = std::max(brightest, red);
    }
    return {darkest, brightest};
}

TEST_F(LanguageLabelsTest, StrokeInTheLabelsOwnColourIsDrawnInverted) {
    CCScene* scene = runScene();
    scene->addChild(CCLayerColor::create(ccColor4B{128, 128, 128, 255}));
    CCLabelTTFEx* plain = CCLabelTTFEx::create("IIII", "Liberation Sans", 60);
    plain->setPosition(CCPoint(320, 600));
    scene->addChild(plain);
    CCLabelTTFEx* stroked = dynamic_cast<CCLabelTTFEx*>(
        loadLabel("CCLabelTTFEx", {fontName("Liberation Sans"), fontSize(60), text("string", "IIII")},
                  {string("FontEffect", "Stroke"), string("EffectColor", "255,255,255")}));
    ASSERT_NE(stroked, nullptr);
    EXPECT_EQ(stroked->getFontEffect(), CCLabelTTFEx::kFontEffectStroke);
    stroked->removeFromParent();
    stroked->setPosition(CCPoint(320, 300));
    scene->addChild(stroked);

    const PresentedFrame& frame = drawFrame();
    EXPECT_GE(rangeAcross(plain, frame).first, 120);  // white on grey only
    EXPECT_GT(rangeAcross(plain, frame).second, 240);
    EXPECT_LT(rangeAcross(stroked, frame).first, 40);    // a black outline
    EXPECT_GT(rangeAcross(stroked, frame).second, 240);  // round a white fill
}

TEST_F(LanguageLabelsTest, NumberCountsToItsValueFrameByFrame) {
    CCScene* scene = runScene();
    CCNumberTTF* number = CCNumberTTF::create();
    scene->addChild(number);
    tick();
    number->setNumber(100, true, 1.0f);
    std::vector<int> shown;
    for (int i = 0; i < 40 && number->isCounting(); ++i) {
        tick();
        shown.push_back(std::atoi(number->getString()));
    }
    ASSERT_EQ(shown.size(), 34u);
    EXPECT_EQ(shown[0], 3);
    EXPECT_EQ(shown[32], 99);
    EXPECT_EQ(shown[33], 100);

    number->setNumber(0, false, 0);
    number->setNumber(5, true, 1.0f);  // a step of 0: at once
    EXPECT_STREQ(number->getString(), "5");
    EXPECT_FALSE(number->isCounting());

    number->setNumber(300, true, 1.0f);
    tick();
    tick();
    number->setNumber(0, true, 1.0f);  // behind the running count: still reached
    for (int i = 0; i < 60 && number->isCounting(); ++i) {
        tick();
    }
    EXPECT_STREQ(number->getString(), "0");
    number->setNumber(42, false, 0);
    EXPECT_STREQ(number->getString(), "42");
    number->setNumber(7, true, 0);  // no time to count in
    EXPECT_STREQ(number->getString(), "7");
}

}  // namespace
