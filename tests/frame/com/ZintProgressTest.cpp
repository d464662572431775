#include "com/ZintProgress.h"
#include "../tools/TouchTestSupport.h"
#include "label_nodes/CCLabelTTF.h"
#include "misc_nodes/CCProgressTimer.h"

using namespace engine;
using namespace widgettest;

namespace {

class ZintProgressTest : public TouchWidgetTest {
protected:
    // A scene file with the bar sprite (tag 1) and, when asked, the label (tag 2).
    std::string barFile(bool withLabel) {
        Property frame{extension::kCCBPropTypeSpriteFrame,
                       "displayFrame",
                       {Str(""), Str(solidImage("zint.png", 100, 10, 0x0000FFFF))}};
        std::vector<Node> children = {node("CCSprite", {tag(1), frame})};
        if (withLabel) {
            children.push_back(node("CCLabelTTF", {tag(2)}));
        }
        saveLayout("zint", document(node("CCNode", {}, children)));
        return "zint";
    }
};

TEST_F(ZintProgressTest, AnimatesUpToFullAndIgnoresValuesBeyondIt) {
    ZintProgress* bar = ZintProgress::create(barFile(true).c_str(), true);
    ASSERT_NE(bar, nullptr);
    root->addChild(bar);
    bar->setProgress(10, 10, "");
    stepSeconds(2.2f);
    EXPECT_FLOAT_EQ(bar->getProgressTimer()->getPercentage(), 100);
    auto* label = dynamic_cast<CCLabelTTF*>(bar->getProgressTimer()->getParent()->getChildByTag(2));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getString(), "10/10");

    bar->setAnimated(false);
    bar->setProgress(3, 10, "three");
    EXPECT_NEAR(bar->getProgressTimer()->getPercentage(), 30, 0.001);
    EXPECT_STREQ(label->getString(), "three");
    bar->setAnimated(true);
    bar->setProgress(12, 10, "");
    stepSeconds(2.2f);
    EXPECT_NEAR(bar->getProgressTimer()->getPercentage(), 30, 0.001) << "beyond full an animated bar stays";
    bar->setProgress(1, 0, "");
    stepSeconds(2.2f);
    EXPECT_FLOAT_EQ(bar->getProgressTimer()->getPercentage(), 0) << "no total: empty";
}

TEST_F(ZintProgressTest, SizeScalesTheBarAndPlacesTheLabel) {
    ZintProgress* bar = ZintProgress::create(barFile(true).c_str(), false);
    ASSERT_NE(bar, nullptr);
    bar->setContentSize(CCSize(300, 20));
    EXPECT_FLOAT_EQ(bar->getProgressTimer()->getScaleX(), 3);
    EXPECT_FLOAT_EQ(bar->getProgressTimer()->getScaleY(), 2);
    auto* label = dynamic_cast<CCLabelTTF*>(bar->getProgressTimer()->getParent()->getChildByTag(2));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->getPosition().equals(CCPoint(150, 10)));
    EXPECT_FLOAT_EQ(label->getFontSize(), 24);
}

TEST_F(ZintProgressTest, AFileWithoutABarGivesNoBar) {
    EXPECT_EQ(ZintProgress::create("missing", false), nullptr);
    saveLayout("empty", document(node("CCNode")));
    EXPECT_EQ(ZintProgress::create("empty", false), nullptr);
}

}  // namespace
