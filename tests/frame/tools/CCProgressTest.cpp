#include "TouchTestSupport.h"
#include "label_nodes/CCLabelTTF.h"
#include "misc_nodes/CCProgressTimer.h"
#include "tools/CCProgress.h"

using namespace engine;
using namespace widgettest;

namespace {

class Completions : public CCObject {
public:
    void done(CCProgress*) { ++count; }
    int count = 0;
};

// A 200 x 20 green bar at (100, 400) with its label, read from its document.
class CCProgressTest : public TouchWidgetTest {
protected:
    CCProgress* makeBar(Node sprite = Node()) {
        if (sprite.className.empty()) {
            Property frame{extension::kCCBPropTypeSpriteFrame,
                           "displayFrame",
                           {Str(""), Str(solidImage("bar.png", 200, 20, 0x00FF00FF))}};
            sprite = node("CCSprite", {position(100, 400), anchor(0, 0), frame});
        }
        Node label = node("CCLabelTTF", {position(200, 440)});
        CCNode* loaded = load(document(node("CCProgress", {real("Duration", 2), check("AutoPlay", false)},
                                            {rootMember(sprite, "sprite"), rootMember(label, "labelttf")})));
        auto* bar = dynamic_cast<CCProgress*>(loaded);
        if (bar) {
            bar->setCompletionCallback(progress_selector(Completions::done), &completions);
        }
        return bar;
    }
    Completions completions;
};

TEST_F(CCProgressTest, ShowsCurrentOfTotalOnTheBarAndTheLabel) {
    CCProgress* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    bar->setProgress(30, 120, nullptr, true);
    ASSERT_NE(bar->getProgressTimer(), nullptr);
    EXPECT_FLOAT_EQ(bar->getProgressTimer()->getPercentage(), 25);
    EXPECT_STREQ(bar->getLabel()->getString(), "30/120");
    EXPECT_TRUE(bar->getLabel()->isVisible());

    bar->setProgress(30, 120, "%s%n half", true);
    EXPECT_STREQ(bar->getLabel()->getString(), "%s%n half") << "a text is shown as it is";
    bar->setProgress(30, 120, "", false);
    EXPECT_FALSE(bar->getLabel()->isVisible());

    if (!bar->getParent()) {
        root->addChild(bar);
    }
    const PresentedFrame& frame = drawFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(colourAt(frame, 110, 410), 0x00FF00u);
    EXPECT_EQ(colourAt(frame, 145, 410), 0x00FF00u);
    EXPECT_EQ(colourAt(frame, 160, 410), 0x000000u) << "a quarter of the bar is filled";
}

TEST_F(CCProgressTest, ANoughtTotalShowsAnEmptyBar) {
    CCProgress* bar = makeBar();
    ASSERT_NE(bar, nullptr);
    root->addChild(bar);
    bar->setProgress(5, 0, nullptr, true);
    EXPECT_FLOAT_EQ(bar->getProgressTimer()->getPercentage(), 0);
    EXPECT_STREQ(bar->getLabel()->getString(), "5/0");
    bar->setAnimated(true);
    bar->setProgress(0, 0, nullptr, true);
    stepSeconds(2.5f);
    EXPECT_FLOAT_EQ(bar->getProgressTimer()->getPercentage(), 0);
}

struct Change {
    bool wrap;
    bool constant;
    float from;
    float to;
    float probeSeconds;  // a moment inside the change
    float probePercent;  // the bar then
    float totalSeconds;
};

TEST_F(CCProgressTest, AnimatedChangesRunTheirLegsAndCallBackOnce) {
    const Change changes[] = {
        {false, false, 25, 75, 0.5f, 50, 1.0f},  // half the bar in half the duration
        {false, false, 80, 30, 0.5f, 55, 1.0f},  // runs back
        {true, false, 80, 30, 0.7f, 15, 1.0f},   // 0.4 s to full, 0.6 s from empty
        {true, true, 80, 30, 1.1f, 7.5f, 2.0f},  // the full duration shared 20 : 30
        {true, false, 80, 80, 1.2f, 40, 2.0f},   // a whole lap
        {false, true, 10, 20, 1.0f, 15, 2.0f},   // every change takes the full duration
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(testing::Message() << change.from << " -> " << change.to << " wrap " << change.wrap << " constant "
                                        << change.constant);
        CCProgress* bar = makeBar();
        ASSERT_NE(bar, nullptr);
        root->addChild(bar);
        bar->setProgress(static_cast<int>(change.from), 100, nullptr, false);
        bar->setAnimated(true);
        bar->setWrapAcrossFull(change.wrap);
        bar->setConstantDuration(change.constant);
        completions.count = 0;
        bar->setProgress(static_cast<int>(change.to), 100, nullptr, false);
        stepSeconds(change.probeSeconds);
        EXPECT_NEAR(bar->getProgressTimer()->getPercentage(), change.probePercent, 2.0f);
        EXPECT_EQ(completions.count, 0);
        stepSeconds(change.totalSeconds - change.probeSeconds + 0.1f);
        EXPECT_FLOAT_EQ(bar->getProgressTimer()->getPercentage(), change.to);
        EXPECT_EQ(completions.count, 1);
        bar->removeFromParent();
    }
}

TEST_F(CCProgressTest, AMistypedBarMemberIsReportedAndLeftUnbound) {
    CCProgress* bar = makeBar(node("CCNode", {position(0, 0)}));
    ASSERT_NE(bar, nullptr);
    bar->setProgress(1, 2, nullptr, true);
    EXPECT_EQ(bar->getProgressTimer(), nullptr);
    EXPECT_STREQ(bar->getLabel()->getString(), "") << "nothing happens without a bar";
}

}  // namespace
