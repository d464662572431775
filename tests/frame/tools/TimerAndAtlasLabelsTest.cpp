#include <string>
#include <vector>

#include "TouchTestSupport.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCTimerLabelTTF.h"
#include "tools/FadeDisplayTextTTF.h"

using namespace engine;
using namespace widgettest;

namespace {

class Owner : public CCObject {
public:
    void finished(CCNode*) { ++calls; }
    void told() { ++calls; }
    int calls = 0;
};

class TimerAndAtlasLabelsTest : public TouchWidgetTest {
protected:
    // A timer label read from a scene file, on stage.
    CCTimerLabelTTF* makeTimer() {
        auto* label = dynamic_cast<CCTimerLabelTTF*>(load(document(node("CCTimerLabelTTF", {position(100, 100)}))));
        if (label) {
            label->setFinishCallback(&owner, callfuncN_selector(Owner::finished));
            root->addChild(label);
        }
        return label;
    }
    Owner owner;
};

struct Shown {
    int type;
    const char* format;
    int seconds;
    const char* text;
};

TEST_F(TimerAndAtlasLabelsTest, EachDisplayTypeFormatsTheTimeLeft) {
    const Shown cases[] = {
        {0, "", 3725, "01:02:05"},
        {0, "", 90061, "25:01:01"},  // hours are not taken modulo a day
        {1, "", 0, "00-00-00 00:00:00"},
        {1, "", 31104000 + 2592000 + 86400 + 3661, "01-01-01 01:01:01"},
        {2, "", 90061, "1 01:01:01"},
        {3, "", 90061, "1 01:01"},
        {4, "", 3725, "01:02:05"},  // no formatter installed
        {5, "", 3725, "02:05"},
        {9, "%d", 3725, "01:02:05"},  // unknown type: the first form, no custom format
        {2, "%d days %02d:%02d:%02d", 90061, "1 days 01:01:01"},
        {5, "%02d'%02d\" 100%%", 65, "01'05\" 100%"},
        {0, "%s %n left", 5, "00:00:05"},  // a table text that is no time format is not used
    };
    CCTimerLabelTTF* label = makeTimer();
    ASSERT_NE(label, nullptr);
    for (const Shown& c : cases) {
        label->setFormat(c.type, c.format);
        label->setCountdown(c.seconds);
        EXPECT_STREQ(label->getString(), c.text) << "type " << c.type << " " << c.format;
    }
    EXPECT_EQ(label->getTickInterval(), 1.0f);
    label->setFormat(3, "");
    label->setCountdown(25);
    EXPECT_EQ(label->getTickInterval(), 10.0f);
}

TEST_F(TimerAndAtlasLabelsTest, CountsDownOnTheSchedulerAndCallsBackATickAfterZero) {
    CCTimerLabelTTF* label = makeTimer();
    ASSERT_NE(label, nullptr);
    label->setCountdown(2);
    std::vector<std::string> texts{label->getString()};
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_EQ(owner.calls, 0);
        WidgetTest::step(tick == 0 ? 2 : 1, 1.0f);  // a new timer starts counting on its first step
        texts.push_back(label->getString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00:00:02", "00:00:01", "00:00:00", "00:00:00"}));
    EXPECT_EQ(owner.calls, 1);
    EXPECT_TRUE(label->isFinished());
    EXPECT_FALSE(label->isCountingDown());
    step(120);
    EXPECT_EQ(owner.calls, 1);

    label->setCountdown(1);
    WidgetTest::step(2, 1.6f);  // a late tick takes its whole seconds, but not below zero
    EXPECT_EQ(label->getRemaining(), 0);

    label->setCountdown(0);
    step(200);
    EXPECT_EQ(owner.calls, 1) << "a count from zero calls nobody back";
}

TEST_F(TimerAndAtlasLabelsTest, TenSecondTicksAndAPauseOffStage) {
    CCTimerLabelTTF* label = makeTimer();
    ASSERT_NE(label, nullptr);
    label->setFormat(3, "");
    label->setCountdown(25);
    std::vector<int> left;
    for (int i = 0; i < 4; ++i) {
        WidgetTest::step(i == 0 ? 2 : 1, 10.0f);
        left.push_back(label->getRemaining());
    }
    EXPECT_EQ(left, (std::vector<int>{15, 5, 0, 0}));
    EXPECT_EQ(owner.calls, 1);

    label->setFormat(0, "");
    label->setCountdown(10);
    label->retain();
    label->removeFromParent();
    WidgetTest::step(5, 1.0f);
    EXPECT_EQ(label->getRemaining(), 10) << "off stage the count waits";
    root->addChild(label);
    label->release();
    WidgetTest::step(2, 1.0f);
    EXPECT_EQ(label->getRemaining(), 9);
}

TEST_F(TimerAndAtlasLabelsTest, AtlasNumbersCountInTwentiethsOfASecond) {
    std::string digits = solidImage("digits.png", 210, 20, 0xFFFFFFFF);
    CCLabelAtlasExt* label = CCLabelAtlasExt::create("0", digits.c_str(), 37u, 21u);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize().height, 20);
    root->addChild(label);
    label->setNumber(100, true, 1.0f);
    std::vector<int> shown;
    WidgetTest::step(1, 0.05f);  // the timer's first step
    for (int i = 0; i < 21; ++i) {
        WidgetTest::step(1, 0.05f);
        shown.push_back(std::stoi(label->getString()));
    }
    EXPECT_EQ(shown[0], 5);
    EXPECT_EQ(shown[1], 10);
    EXPECT_EQ(shown[19], 100);
    EXPECT_EQ(shown[20], 100);
    EXPECT_FALSE(label->isCounting()) << "the step after the target ends the count";

    label->setNumber(-7, false, 0);
    EXPECT_STREQ(label->getString(), "-7");
    label->setNumber(-5, true, 10.0f);  // a step below one still gets there
    WidgetTest::step(4, 0.05f);
    EXPECT_STREQ(label->getString(), "-5");

    EXPECT_EQ(CCLabelAtlasExt::create("0", "missing.png", 37u, 21u), nullptr);
    EXPECT_EQ(CCLabelAtlasExt::create("0", digits.c_str(), 37u, 0u), nullptr);
}

TEST_F(TimerAndAtlasLabelsTest, FadingTextRevealsOneCharacterPerStepThenCallsBack) {
    FadeDisplayTextTTF* label = FadeDisplayTextTTF::create();
    ASSERT_NE(label, nullptr);
    label->startDisplay(
        "\xE4\xB8\xAD"
        "a\xE6\x96\x87",
        0.3f, &owner, callfunc_selector(Owner::told), false);
    std::vector<std::string> texts;
    WidgetTest::step(1, 0.3f);  // the timer's first step
    for (int i = 0; i < 5; ++i) {
        WidgetTest::step(1, 0.3f);
        texts.push_back(label->getString());
        EXPECT_EQ(owner.calls, i == 4 ? 1 : 0) << "step " << i;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"", "\xE4\xB8\xAD",
                                               "\xE4\xB8\xAD"
                                               "a",
                                               "\xE4\xB8\xAD"
                                               "a\xE6\x96\x87",
                                               "\xE4\xB8\xAD"
                                               "a\xE6\x96\x87"}));
    WidgetTest::step(3, 0.3f);
    EXPECT_EQ(owner.calls, 1);

    label->startDisplay("whole", 0.3f, &owner, callfunc_selector(Owner::told), true);
    EXPECT_STREQ(label->getString(), "whole");
    EXPECT_EQ(owner.calls, 2);
}

}  // namespace
