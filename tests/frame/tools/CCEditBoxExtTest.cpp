#include <string>

#include "GUI/CCEditBox/CCEditBoxImplIOS.h"
#include "TouchTestSupport.h"
#include "UIKit/UIKeyboard.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCEditBoxExt.h"
#include "utilities/CCLanguageTextProvider.h"

using namespace engine;
using namespace engine::extension;
using namespace widgettest;

namespace {

Property title(const std::string& v) { return string("title|1", v); }
Property titleFont(const std::string& v) { return Property{kCCBPropTypeFontTTF, "titleTTF|1", {Str(v)}}; }
Property titleSize(double v) { return Property{kCCBPropTypeFloatScale, "titleTTFSize|1", {F(v), U(0)}}; }
Property titleColour(const std::string& name, unsigned r, unsigned g, unsigned b) {
    return Property{kCCBPropTypeColor3, name, {B(r), B(g), B(b)}};
}

class CCEditBoxExtTest : public TouchWidgetTest {
protected:
    void TearDown() override {
        CCLanguageTextProvider::sharedProvider()->setTextCallback(nullptr);
        TouchWidgetTest::TearDown();
    }
    // The boxes of one scene file, in order.
    std::vector<CCEditBoxExt*> loadBoxes(std::vector<Node> boxes) {
        CCNode* loaded = load(document(node("CCNode", {}, std::move(boxes))));
        std::vector<CCEditBoxExt*> found;
        for (unsigned int i = 0; loaded && i < loaded->getChildrenCount(); ++i) {
            found.push_back(dynamic_cast<CCEditBoxExt*>(loaded->getChildren()->objectAtIndex(i)));
        }
        if (loaded) {
            root->addChild(loaded);
        }
        return found;
    }
    static CCEditBoxImplIOS* impl(CCEditBox* box) { return static_cast<CCEditBoxImplIOS*>(box->getImpl()); }
    static std::string buttonTitle(CCEditBox* box) {
        CCString* t = box->getTitleForState(CCControlStateNormal);
        return t ? t->getCString() : "";
    }
};

TEST_F(CCEditBoxExtTest, TheButtonTitleBecomesThePlaceholderAndTheFontCarriesOn) {
    CCLanguageTextProvider::sharedProvider()->setTextCallback(
        [](int id) { return id == 102 ? std::string("Your message") : std::string(); });
    std::vector<CCEditBoxExt*> boxes = loadBoxes(
        {node("CCEditBoxExt", {position(320, 600), title("@TextId:[102]"), titleFont("Arial"), titleSize(30),
                               titleColour("titleColor|1", 255, 0, 0), titleColour("titleColor|3", 0, 255, 0)}),
         node("CCEditBoxExt", {position(320, 400), title("Plain text"), titleSize(20)}),
         node("CCEditBoxExt", {position(320, 200), title("@TextId:[")})});
    ASSERT_EQ(boxes.size(), 3u);
    for (CCEditBoxExt* box : boxes) {
        ASSERT_NE(box, nullptr);
    }
    EXPECT_STREQ(boxes[0]->getPlaceHolder(), "Your message");
    EXPECT_EQ(buttonTitle(boxes[0]), "") << "no button title is drawn";
    EXPECT_STREQ(impl(boxes[0])->placeholderLabel()->getFontName(), "Arial");
    EXPECT_FLOAT_EQ(impl(boxes[0])->placeholderLabel()->getFontSize(), 30);
    EXPECT_EQ(impl(boxes[0])->placeholderLabel()->getColor().g, 255);
    EXPECT_EQ(impl(boxes[0])->textLabel()->getColor().r, 255);

    EXPECT_STREQ(boxes[1]->getPlaceHolder(), "Plain text");
    EXPECT_EQ(buttonTitle(boxes[1]), "");
    EXPECT_STREQ(impl(boxes[1])->textLabel()->getFontName(), "Arial") << "the name of the box before";
    EXPECT_FLOAT_EQ(impl(boxes[1])->textLabel()->getFontSize(), 20);
    EXPECT_STREQ(boxes[2]->getPlaceHolder(), "@TextId:[") << "the bare prefix is a text of its own";
}

TEST_F(CCEditBoxExtTest, WithoutLanguageTablesTheIdTextIsShown) {
    std::vector<CCEditBoxExt*> boxes = loadBoxes({node("CCEditBoxExt", {position(320, 600), title("@TextId:[7]")})});
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_NE(boxes[0], nullptr);
    EXPECT_STREQ(boxes[0]->getPlaceHolder(), "7]");
}

TEST_F(CCEditBoxExtTest, EmptyingTheTextBringsTheStoredPlaceholderBack) {
    std::vector<CCEditBoxExt*> boxes = loadBoxes({node("CCEditBoxExt", {position(320, 600), title("Say hi")})});
    ASSERT_EQ(boxes.size(), 1u);
    CCEditBoxExt* box = boxes[0];
    ASSERT_NE(box, nullptr);
    box->setTextAndPlaceHolder("");
    EXPECT_STREQ(box->getPlaceHolder(), "");
    EXPECT_EQ(box->getStoredPlaceHolder(), "Say hi");

    box->setContentSize(CCSize(200, 40));
    tap(320, 600);
    ASSERT_TRUE(box->getImpl()->isEditing());
    UIKeyboard::shared().typeText("a");
    UIKeyboard::shared().typeText("b");
    UIKeyboard::shared().typeBackspace();
    EXPECT_STREQ(box->getPlaceHolder(), "");
    UIKeyboard::shared().typeBackspace();
    EXPECT_STREQ(box->getPlaceHolder(), "Say hi");
}

}  // namespace
