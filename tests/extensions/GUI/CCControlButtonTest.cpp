#include <string>
#include <vector>

#include "GUI/CCControlExtension/CCControlButton.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUITestSupport.h"
#include "actions/CCActionInterval.h"
#include "cocoa/CCString.h"
#include "Foundation/NSBundle.h"
#include "testsupport/ImageFixtures.h"
#include "label_nodes/CCLabelBMFont.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/TempDirectory.h"
#include "platform/CCFileUtils.h"

using namespace engine;
using namespace engine::extension;

namespace {

class EventLog : public CCObject {
public:
    void record(CCObject*, CCControlEvent event) { events.push_back(event); }
    std::vector<CCControlEvent> events;
};

const int kZoomTag = 0xCCCB0001;

class CCControlButtonTest : public GUITest {
protected:
    // An "OK" button centred at (100, 100), every event logged.
    CCControlButton* makeButton() {
        CCControlButton* button = new CCControlButton();
        EXPECT_TRUE(button->initWithTitleAndFontNameAndFontSize("OK", "Helvetica", 20));
        button->autorelease();
        button->setPosition(100, 100);
        button->addTargetWithActionForControlEvents(&log, cccontrol_selector(EventLog::record), 0x1FF);
        root->addChild(button);
        return button;
    }
    static std::string labelText(CCControlButton* button) {
        return dynamic_cast<CCLabelProtocol*>(button->getTitleLabel())->getString();
    }
    EventLog log;
};

TEST_F(CCControlButtonTest, ShowsTheTitleAndColourOfItsStateWithTheNormalOnesAsFallback) {
    CCControlButton* button = makeButton();
    button->setTitleForState(CCString::create("Pressed"), CCControlStateHighlighted);
    button->setTitleColorForState(ccColor3B{255, 0, 0}, CCControlStateHighlighted);
    EXPECT_STREQ(button->getCurrentTitle()->getCString(), "OK");
    EXPECT_EQ(button->getCurrentTitleColor().g, 255);

    button->setHighlighted(true);
    EXPECT_EQ(button->getState(), CCControlStateHighlighted);
    EXPECT_STREQ(button->getCurrentTitle()->getCString(), "Pressed");
    EXPECT_EQ(labelText(button), "Pressed");
    const ccColor3B shown = dynamic_cast<CCRGBAProtocol*>(button->getTitleLabel())->getColor();
    EXPECT_EQ(shown.r, 255);
    EXPECT_EQ(shown.g, 0);

    button->setHighlighted(false);
    EXPECT_EQ(labelText(button), "OK");

    // Disabled has nothing of its own: the normal title, colour, label and background show.
    CCNode* normalLabel = button->getTitleLabel();
    CCScale9Sprite* normalBackground = button->getBackgroundSprite();
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), CCControlStateDisabled);
    EXPECT_EQ(labelText(button), "OK");
    EXPECT_EQ(button->getTitleLabel(), normalLabel);
    EXPECT_EQ(button->getBackgroundSprite(), normalBackground);
    EXPECT_EQ(button->getTitleColorForState(CCControlStateDisabled).b, 255);
}

TEST_F(CCControlButtonTest, SizesItselfAroundTheTitleWithMarginsOrToThePreferredSize) {
    CCControlButton* button = makeButton();
    const CCSize title = button->getTitleLabel()->boundingBox().size;
    ASSERT_GT(title.width, 0);
    EXPECT_FLOAT_EQ(button->getContentSize().width, title.width + 16);
    EXPECT_FLOAT_EQ(button->getContentSize().height, title.height + 4);

    button->setMargins(20, 10);
    EXPECT_FLOAT_EQ(button->getContentSize().width, title.width + 40);
    EXPECT_FLOAT_EQ(button->getContentSize().height, title.height + 20);

    button->setPreferredSize(CCSize(200, 3));
    EXPECT_FLOAT_EQ(button->getBackgroundSprite()->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(button->getContentSize().width, 200);
    EXPECT_FLOAT_EQ(button->getContentSize().height, title.height) << "the taller title widens the union";
    EXPECT_TRUE(button->getTitleLabel()->getPosition().equals(CCPoint(100, title.height / 2)));
}

TEST_F(CCControlButtonTest, TouchesBecomeControlEvents) {
    // The button spans about 80 to 120 around x = 100; (300, 100) is well outside.
    const struct {
        const char* name;
        std::vector<CCPoint> moves;
        CCPoint up;
        bool cancel;
        std::vector<CCControlEvent> events;
    } cases[] = {
        {"tap", {}, CCPoint(100, 100), false, {1, 32}},
        {"drag around",
         {CCPoint(101, 100), CCPoint(300, 100), CCPoint(301, 100), CCPoint(100, 101)},
         CCPoint(100, 100),
         false,
         {1, 2, 16, 4, 8, 32}},
        {"up outside", {CCPoint(300, 100)}, CCPoint(300, 100), false, {1, 16, 64}},
        {"cancelled", {}, CCPoint(100, 100), true, {1, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.events.clear();
        CCControlButton* button = makeButton();
        ASSERT_TRUE(button->ccTouchBegan(finger(1, 100, 100), nullptr));
        EXPECT_TRUE(button->isHighlighted());
        for (const CCPoint& p : c.moves) {
            button->ccTouchMoved(finger(1, p.x, p.y), nullptr);
        }
        if (c.cancel) {
            button->ccTouchCancelled(finger(1, c.up.x, c.up.y), nullptr);
        } else {
            button->ccTouchEnded(finger(1, c.up.x, c.up.y), nullptr);
        }
        EXPECT_EQ(log.events, c.events);
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_FALSE(button->isPushed());
        button->removeFromParentAndCleanup(true);
    }
}

TEST_F(CCControlButtonTest, RefusesTouchesWhenDisabledHiddenOrMissedAndIgnoresMovesWhenSelected) {
    CCControlButton* button = makeButton();
    EXPECT_FALSE(button->ccTouchBegan(finger(1, 300, 100), nullptr));
    button->setEnabled(false);
    EXPECT_FALSE(button->ccTouchBegan(finger(1, 100, 100), nullptr));
    button->setEnabled(true);
    root->setVisible(false);
    EXPECT_FALSE(button->ccTouchBegan(finger(1, 100, 100), nullptr));
    root->setVisible(true);
    EXPECT_TRUE(log.events.empty());

    ASSERT_TRUE(button->ccTouchBegan(finger(1, 100, 100), nullptr));
    button->setSelected(true);
    button->ccTouchMoved(finger(1, 101, 100), nullptr);
    EXPECT_FALSE(button->isHighlighted()) << "a selected button is unhighlighted by moves";
    EXPECT_EQ(log.events, std::vector<CCControlEvent>{1});
}

TEST_F(CCControlButtonTest, ZoomsWhilePressedAndStopsARunningZoomFirst) {
    CCControlButton* button = makeButton();
    ASSERT_TRUE(button->ccTouchBegan(finger(1, 100, 100), nullptr));
    step(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    button->ccTouchEnded(finger(1, 100, 100), nullptr);
    step(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    ASSERT_TRUE(button->ccTouchBegan(finger(1, 100, 100), nullptr));
    CCActionInterval* pressZoom = static_cast<CCActionInterval*>(button->getActionByTag(kZoomTag));
    ASSERT_NE(pressZoom, nullptr);
    pressZoom->retain();
    step(2);
    const float elapsed = pressZoom->getElapsed();
    button->ccTouchEnded(finger(1, 100, 100), nullptr);
    EXPECT_NE(button->getActionByTag(kZoomTag), pressZoom);
    step(6);
    EXPECT_FLOAT_EQ(pressZoom->getElapsed(), elapsed) << "the press zoom no longer runs";
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    pressZoom->release();

    button->setZoomOnTouchDown(false);
    ASSERT_TRUE(button->ccTouchBegan(finger(1, 100, 100), nullptr));
    step(6);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(CCControlButtonTest, BitmapFontTitlesPerStateWithTheNormalOneAsFallback) {
    TempDirectory bundle;
    NSBundle::setMainBundlePath(bundle.path());
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
    bundle.write("title.fnt",
                 "info face=\"T\" size=20\ncommon lineHeight=20 base=16 scaleW=16 scaleH=16 pages=1\n"
                 "page id=0 file=\"title.png\"\nchars count=2\n"
                 "char id=79 x=0 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8\n"
                 "char id=75 x=8 y=0 width=8 height=10 xoffset=0 yoffset=0 xadvance=8\n");
    const fixtures::Bytes png = fixtures::png(16, 16, 4, fixtures::Bytes(16 * 16 * 4, 255));
    bundle.write("title.png", std::string(png.begin(), png.end()));

    CCControlButton* button = makeButton();
    EXPECT_STREQ(button->getTitleBMFontForState(CCControlStateNormal), "") << "a TTF label is no bitmap font";
    button->setTitleBMFontForState("title.fnt", CCControlStateNormal);
    EXPECT_STREQ(button->getTitleBMFontForState(CCControlStateNormal), "title.fnt");
    EXPECT_STREQ(button->getTitleBMFontForState(CCControlStateHighlighted), "title.fnt") << "falls back to normal";
    EXPECT_STREQ(button->getTitleTTFForState(CCControlStateNormal), "");
    auto* label = dynamic_cast<CCLabelBMFont*>(button->getTitleLabel());
    ASSERT_NE(label, nullptr) << "the normal state shows the new label";
    EXPECT_STREQ(label->getString(), "OK");
    EXPECT_FLOAT_EQ(button->getContentSize().width, 16 + 2 * button->getHorizontalMargin());

    testing::internal::CaptureStderr();
    button->setTitleBMFontForState("missing.fnt", CCControlStateNormal);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("missing.fnt could not be loaded"), std::string::npos);
    EXPECT_EQ(button->getTitleLabelForState(CCControlStateNormal), label) << "the loaded label stays";
}

}  // namespace
