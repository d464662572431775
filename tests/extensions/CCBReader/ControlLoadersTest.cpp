#include <cstring>
#include <limits>

#include "CCBReader/CCBValue.h"
#include "testsupport/CCBTestSupport.h"
#include "GUI/CCControlExtension/CCControlButton.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "cocoa/CCString.h"
#include "testsupport/TextureTestSupport.h"

using namespace ccbtest;

namespace {

// An owner whose "onPress" control handler counts the events it gets.
class Owner : public CCObject, public CCBSelectorResolver {
public:
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override {
        return target == this && strcmp(name, "onPress") == 0 ? static_cast<SEL_CCControlHandler>(&Owner::onPress)
                                                              : nullptr;
    }
    void onPress(CCObject*, CCControlEvent event) { events.push_back(event); }
    std::vector<CCControlEvent> events;
};

class ControlLoadersTest : public CCBTest {
protected:
    void SetUp() override {
        CCBTest::SetUp();
        ASSERT_TRUE(testsupport::textureTestGL());
    }
};

TEST_F(ControlLoadersTest, ButtonTakesStateTitlesAndItsHandlerAndLeavesOtherSuffixesAsCustomProperties) {
    Document doc;
    doc.root = node(
        "CCControlButton",
        {Property{kCCBPropTypeString, "title|1", {Str("Go")}}, Property{kCCBPropTypeString, "title|2", {Str("Going")}},
         Property{kCCBPropTypeString, "title|4", {Str("Odd")}}, check("zoomOnTouchDown", false),
         Property{kCCBPropTypeBlockCCControl, "ccControl", {Str("onPress"), U(2), U(CCControlEventTouchUpInside)}}});
    Owner* owner = new Owner();
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    auto* button = dynamic_cast<CCControlButton*>(read(doc, owner, library));
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ(button->getTitleForState(CCControlStateHighlighted)->getCString(), "Going");
    EXPECT_STREQ(button->getTitleForState(CCControlStateNormal)->getCString(), "Go");
    EXPECT_FALSE(button->getZoomOnTouchDown());
    auto* odd = static_cast<CCBValue*>(
        library->getCCNodeLoader("CCControlButton")->getCustomProperties()->objectForKey("title|4"));
    ASSERT_NE(odd, nullptr);
    EXPECT_STREQ(odd->getStringValue(), "Odd");
    button->sendActionsForControlEvents(CCControlEventTouchUpInside);
    EXPECT_EQ(owner->events, std::vector<CCControlEvent>{CCControlEventTouchUpInside});
    owner->release();
}

TEST_F(ControlLoadersTest, NineSliceIgnoresContentSizeAndScrollViewTakesItsViewSize) {
    Document doc;
    doc.root = node("CCNode", {},
                    {node("CCScale9Sprite", {size("contentSize", 10, 10, 0), size("preferedSize", 80, 40, 0),
                                             Property{kCCBPropTypeFloat, "insetLeft", {F(6)}}}),
                     node("CCScrollView",
                          {size("contentSize", 300, 200, 0), check("bounces", false), check("clipsToBounds", false)})});
    CCNode* root = read(doc);
    ASSERT_NE(root, nullptr);
    auto* slices = dynamic_cast<CCScale9Sprite*>(childAt(root, 0));
    ASSERT_NE(slices, nullptr);
    EXPECT_FLOAT_EQ(slices->getPreferredSize().width, 80);
    EXPECT_FLOAT_EQ(slices->getInsetLeft(), 6);
    auto* view = dynamic_cast<CCScrollView*>(childAt(root, 1));
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getViewSize().width, 300);
    EXPECT_FALSE(view->isBounceable());
    EXPECT_FALSE(view->isClippingToBounds());
}

TEST_F(ControlLoadersTest, FontSizesThatCannotBeDrawnFailTheLoad) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* className;
        const char* property;
        double size;
        bool loads;
    } cases[] = {{"CCLabelTTF", "fontSize", 24, true},
                 {"CCLabelTTF", "fontSize", 1e10, false},
                 {"CCLabelTTF", "fontSize", -3e9, false},
                 {"CCLabelTTF", "fontSize", nan, false},
                 {"CCControlButton", "titleTTFSize|1", 18, true},
                 {"CCControlButton", "titleTTFSize|1", 5e9, false}};
    for (const Case& c : cases) {
        Document doc;
        doc.root = node(c.className, {Property{kCCBPropTypeFloatScale, c.property, {F(c.size), U(0)}}});
        testing::internal::CaptureStderr();
        CCNode* root = read(doc);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(root != nullptr, c.loads) << c.className << " " << c.size;
        EXPECT_EQ(log.find("Font size") != std::string::npos, !c.loads) << log;
    }
}

TEST_F(ControlLoadersTest, LabelledValuesBeyondTheirPropertysFailTheLoad) {
    struct Case {
        const char* className;
        const char* property;
        int value;
        bool loads;
    } cases[] = {{"CCLabelTTF", "horizontalAlignment", 2, true},   {"CCLabelTTF", "horizontalAlignment", 3, false},
                 {"CCLabelTTF", "horizontalAlignment", -3, false}, {"CCLabelTTF", "verticalAlignment", 0, true},
                 {"CCLabelTTF", "verticalAlignment", 7, false},    {"CCScrollView", "direction", -1, true},
                 {"CCScrollView", "direction", 2, true},           {"CCScrollView", "direction", -2, false},
                 {"CCScrollView", "direction", 3, false}};
    for (const Case& c : cases) {
        Document doc;
        doc.root = node(c.className, {Property{kCCBPropTypeIntegerLabeled, c.property, {S(c.value)}}});
        testing::internal::CaptureStderr();
        CCNode* root = read(doc);
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(root != nullptr, c.loads) << c.className << " " << c.property << " " << c.value;
        EXPECT_EQ(
            log.find(std::string(c.property) + " " + std::to_string(c.value) + " out of range") != std::string::npos,
            !c.loads)
            << log;
    }
}

}  // namespace
