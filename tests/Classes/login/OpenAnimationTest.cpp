#include "HeroPageTestSupport.h"
#include "NotificationIds.h"

#include "BaseOpenAnimationPage.h"
#include "OpenAnimationBubblePage.h"
#include "OpenAnimationDialogPage.h"
#include "OpenAnimationManagerPage.h"
#include "OpenAnimationMask.h"
#include "OpenAnimationPage1.h"
#include "OpenAnimationPage2.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCNodeFadeIn.h"
#include "tools/CCTextureAsynLoader.h"

namespace {

using namespace engine;

const float kFrame = 1.0f / 30;

class OpenAnimationTest : public herotest::HeroPageTest {
protected:
    void TearDown() override {
        OpenAnimationMask::clearInstance();
        herotest::HeroPageTest::TearDown();
    }
    OpenAnimationManagerPage* start() {
        OpenAnimationManagerPage* manager = OpenAnimationManagerPage::create();
        if (manager) scene->addChild(manager);
        return manager;
    }
    template <typename Page>
    static Page* page(CCNode* manager) {
        for (unsigned i = 0; i < manager->getChildrenCount(); ++i)
            if (Page* found = dynamic_cast<Page*>(manager->getChildren()->objectAtIndex(i))) return found;
        return nullptr;
    }
    // Steps a frame at a time until the condition holds; the frames it took, or -1.
    template <typename Condition>
    int framesUntil(Condition condition, int maxFrames = 4000) {
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (condition()) return frame;
            step(kFrame);
        }
        return -1;
    }
    // One frame, then the image on its way on the loader's thread (when there is one) is waited for,
    // so that the next frame puts it on screen.
    void stepAwaitingImages() {
        step(kFrame);
        asyn_loader::CCTextureAsynLoader* images = asyn_loader::CCTextureAsynLoader::sharedTextureAsynLoader();
        if (images->activeRequests() > 0) images->waitForResult(2000);
    }
    std::vector<int> pagesAskedFor() const {
        std::vector<int> numbers;
        for (const logintest::Posted& p : recorder.posted)
            if (p.id == kOpeningNextPage) numbers.push_back(static_cast<CCInteger*>(p.first)->getValue());
        return numbers;
    }
};

TEST_F(OpenAnimationTest, LetterboxLeavesABandOf250PointsInTheMiddleAndAnUnsetOneCoversTheScreen) {
    OpenAnimationManagerPage* manager = start();
    ASSERT_NE(manager, nullptr);
    OpenAnimationMask* mask = OpenAnimationMask::getInstance();
    EXPECT_EQ(mask->getParent(), manager);
    EXPECT_FLOAT_EQ(mask->getTopBar()->getPositionY(), 605);
    EXPECT_FLOAT_EQ(mask->getTopBar()->getContentSize().height, 355);
    EXPECT_FLOAT_EQ(mask->getBottomBar()->getPositionY(), 0);
    EXPECT_FLOAT_EQ(mask->getBottomBar()->getContentSize().height, 355);

    OpenAnimationMask* own = OpenAnimationMask::create();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, mask);
    for (CCLayerColor* bar : {own->getTopBar(), own->getBottomBar()}) {
        EXPECT_FLOAT_EQ(bar->getPositionY(), 0);
        EXPECT_FLOAT_EQ(bar->getContentSize().height, 960);
    }
}

TEST_F(OpenAnimationTest, PageOneRisesOutInTwentyFramesAndPageTwoClimbsToTheBandInTwentyThree) {
    OpenAnimationManagerPage* manager = start();
    ASSERT_NE(manager, nullptr);
    OpenAnimationPage2* second = page<OpenAnimationPage2>(manager);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->getPositionY(), -960);

    // The narration of page 1 is typed first, 0.3 s a character.
    ASSERT_GE(framesUntil([&] { return count(kOpeningRiseStarted) == 1; }), 0);
    EXPECT_NE(page<OpenAnimationPage1>(manager), nullptr);
    const int rise = framesUntil([&] { return page<OpenAnimationPage1>(manager) == nullptr; }, 100);
    EXPECT_EQ(rise, 20);
    EXPECT_FLOAT_EQ(second->getPositionY(), -960 + 50 * 20);
    EXPECT_EQ(framesUntil([&] { return second->getPositionY() == 150; }, 100), 3);
    step(kFrame * 3);
    EXPECT_FLOAT_EQ(second->getPositionY(), 150) << "it stops at the band";
}

TEST_F(OpenAnimationTest, SequencePlaysThroughEveryPageAndEndsAtHeroSelection) {
    OpenAnimationManagerPage* manager = start();
    ASSERT_NE(manager, nullptr);
    // The bubble page plays on the way, and every page the manager holds is an opening page.
    bool bubbleSeen = false;
    bool allOpeningPages = true;
    // The closing page ends when its last speaker has left to the right.
    const auto ended = [&] {
        bubbleSeen = bubbleSeen || page<OpenAnimationBubblePage>(manager) != nullptr;
        for (unsigned i = 0; i < manager->getChildrenCount(); ++i) {
            CCObject* child = manager->getChildren()->objectAtIndex(i);
            allOpeningPages = allOpeningPages &&
                              (dynamic_cast<BaseOpenAnimationPage*>(child) || dynamic_cast<OpenAnimationMask*>(child));
        }
        OpenAnimationDialogPage* closing = page<OpenAnimationDialogPage>(manager);
        return closing && closing->getHero(8)->getPositionX() == 740;
    };
    ASSERT_GT(framesUntil(ended, 6000), 0) << "pages asked for: " << pagesAskedFor().size();
    for (int frame = 0; frame < 300 && count(kOpenRoleCreation) == 0; ++frame) {
        stepAwaitingImages();  // the wait page's image
    }
    EXPECT_EQ(count(kOpenRoleCreation), 1);
    EXPECT_EQ(pagesAskedFor(), (std::vector<int>{4, 5, 7, 6, 8}));
    EXPECT_TRUE(bubbleSeen);
    EXPECT_TRUE(allOpeningPages);
    for (int signal : {kOpeningRiseStarted, kOpeningDialogueEnded, kOpeningPage4Leaving})
        EXPECT_EQ(count(signal), 1) << signal;
    EXPECT_EQ(OpenAnimationMask::getInstance()->getParent(), nullptr) << "a new one: the shared one went";

    // Only the closing page stays; the others removed themselves after leaving the screen.
    step(1);
    ASSERT_EQ(manager->getChildrenCount(), 1u);
    OpenAnimationDialogPage* closing = page<OpenAnimationDialogPage>(manager);
    ASSERT_NE(closing, nullptr);
    for (int hero = 1; hero <= OpenAnimationDialogPage::kHeroCount; ++hero)
        EXPECT_TRUE(closing->getHero(hero)->isVisible()) << hero;
}

TEST_F(OpenAnimationTest, SkipButtonHandsOverToHeroSelectionFromTheFirstPage) {
    ASSERT_NE(start(), nullptr);
    step(kFrame * 3);
    for (int frame = 0; frame < 300 && count(kOpenRoleCreation) == 0; ++frame) {
        if (frame % 30 == 0) touchAt(CCPoint(550, 900));
        stepAwaitingImages();  // the skip button's image
    }
    EXPECT_EQ(count(kOpenRoleCreation), 1);
    EXPECT_EQ(count(kOpeningRiseStarted), 0) << "the pages play on untouched";
}

TEST_F(OpenAnimationTest, PulseSwingsBetweenItsTwoScalesForEverAndFadeInBringsATreeToFullOpacity) {
    OpenAnimationManagerPage* manager = start();
    ASSERT_NE(manager, nullptr);
    OpenAnimationPage2* host = page<OpenAnimationPage2>(manager);
    ASSERT_NE(host, nullptr);

    // Half a second up to 1.5, half a second down to 0.5, again and again: over three seconds the
    // scale stays between the two and reaches each end three times.
    CCSprite* pulsing = CCSprite::create();
    host->addChild(pulsing);
    host->runPulseAction(pulsing, 0.5f, 1.5f, 0.5f);
    int highs = 0, lows = 0;
    bool rising = true;
    for (int frame = 0; frame < 92; ++frame) {
        step(kFrame);
        const float scale = pulsing->getScale();
        EXPECT_GE(scale, 0.5f - 1e-3f);
        EXPECT_LE(scale, 1.5f + 1e-3f);
        if (rising && scale > 1.5f - 1e-3f) ++highs, rising = false;
        if (!rising && scale < 0.5f + 1e-3f) ++lows, rising = true;
    }
    EXPECT_EQ(highs, 3);
    EXPECT_EQ(lows, 3);

    CCSprite* parent = CCSprite::create();
    CCSprite* child = CCSprite::create();
    parent->addChild(child);
    host->addChild(parent);
    CCNodeFadeIn::setTreeOpacity(parent, 0);
    host->fadeInNode(parent, 1.0f);
    for (int frame = 0; frame < 16; ++frame) step(kFrame);
    EXPECT_GT(child->getOpacity(), 90) << "on its way half way through";
    EXPECT_LT(child->getOpacity(), 165) << "on its way half way through";
    for (int frame = 0; frame < 16; ++frame) step(kFrame);
    EXPECT_EQ(parent->getOpacity(), 255);
    EXPECT_EQ(child->getOpacity(), 255);
}

}  // namespace
