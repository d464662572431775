#include "IOSPlatformManager.h"
#include "PlatformUtility.h"
#include "WaitingHud.h"

#include "Foundation/NSClock.h"
#include "Foundation/NSRunLoop.h"
#include "UIKit/UIProgressHUD.h"
#include "UIKit/UIView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class WaitingHudTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window = std::make_unique<UIWindow>(CGRectMake(0, 0, 320, 480));
        m_root = std::make_unique<UIView>(m_window->bounds());
        m_window->addSubview(m_root.get());
        IOSPlatformManager::getInstance()->setRootViewController(m_root.get());
        NSRunLoop::mainRunLoop().setClock(&m_clock);
    }
    void TearDown() override {
        WaitingHud::getInstance()->hide();
        IOSPlatformManager::getInstance()->setRootViewController(nullptr);
        NSRunLoop::mainRunLoop().setClock(nullptr);
    }

    // The indicators over the window, on top of the root view.
    int indicatorsInWindow() const {
        int count = 0;
        for (UIView* view : m_window->subviews()) count += view->isKindOfClassNamed("UIProgressHUD") ? 1 : 0;
        return count;
    }

    NSManualClock m_clock{100.0};
    std::unique_ptr<UIWindow> m_window;
    std::unique_ptr<UIView> m_root;
};

TEST_F(WaitingHudTest, EachKindConfiguresTheIndicator) {
    struct Case {
        int kind;
        UIProgressHUDMode mode;
        bool square;
        bool dim;
    };
    const Case cases[] = {
        {2, UIProgressHUDModeIndeterminate, false, false},
        {3, UIProgressHUDModeIndeterminate, true, false},
        {4, UIProgressHUDModeIndeterminate, false, true},
        {5, UIProgressHUDModeDeterminate, false, false},
        {6, UIProgressHUDModeAnnularDeterminate, false, false},
        {7, UIProgressHUDModeDeterminateHorizontalBar, false, false},
        {8, UIProgressHUDModeText, false, false},
        {0, UIProgressHUDModeIndeterminate, false, false},
        {9, UIProgressHUDModeIndeterminate, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlatformUtility::showWaitingHud(c.kind, "Checking", "the network");
        UIProgressHUD* hud = WaitingHud::getInstance()->shown();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->mode(), c.mode);
        EXPECT_EQ(hud->isSquare(), c.square);
        EXPECT_EQ(hud->dimsBackground(), c.dim);
        EXPECT_EQ(hud->labelText(), "Checking");
        EXPECT_EQ(hud->detailsLabelText(), "the network");
        EXPECT_TRUE(hud->isShowing());
        EXPECT_TRUE(hud->wasShownAnimated());
        EXPECT_EQ(hud->window(), m_window.get());
        // It covers the whole window and takes the touches meant for what is under it.
        EXPECT_EQ(m_window->hitTest(CGPointMake(5, 5)), hud);
        EXPECT_EQ(indicatorsInWindow(), 1);
    }
}

TEST_F(WaitingHudTest, KindTwoReadsLoadingOnlyWithoutAnyLabel) {
    WaitingHud::getInstance()->show(2, nullptr, nullptr);
    EXPECT_EQ(WaitingHud::getInstance()->shown()->labelText(), "Loading");
    WaitingHud::getInstance()->show(2, "", "");
    EXPECT_EQ(WaitingHud::getInstance()->shown()->labelText(), "");
    EXPECT_EQ(WaitingHud::getInstance()->shown()->mode(), UIProgressHUDModeIndeterminate);
    // Other kinds never make up a label.
    WaitingHud::getInstance()->show(3, nullptr, nullptr);
    EXPECT_EQ(WaitingHud::getInstance()->shown()->labelText(), "");
}

TEST_F(WaitingHudTest, ANewIndicatorReplacesTheShownOneAndHidingTwiceIsHarmless) {
    WaitingHud::getInstance()->show(2, "first", nullptr);
    WaitingHud::getInstance()->show(4, "second", nullptr);
    EXPECT_EQ(indicatorsInWindow(), 1);
    EXPECT_EQ(WaitingHud::getInstance()->shown()->labelText(), "second");
    PlatformUtility::hideWaitingHud();
    EXPECT_EQ(WaitingHud::getInstance()->shown(), nullptr);
    EXPECT_EQ(indicatorsInWindow(), 0);
    PlatformUtility::hideWaitingHud();
    EXPECT_EQ(m_window->hitTest(CGPointMake(5, 5)), m_root.get());
}

TEST_F(WaitingHudTest, NothingShowsBeforeTheRootViewIsKnown) {
    IOSPlatformManager::getInstance()->setRootViewController(nullptr);
    WaitingHud::getInstance()->show(2, "Loading", nullptr);
    EXPECT_EQ(WaitingHud::getInstance()->shown(), nullptr);
    // A root view that is in no window has no window to show over either.
    UIView loose(CGRectMake(0, 0, 10, 10));
    IOSPlatformManager::getInstance()->setRootViewController(&loose);
    WaitingHud::getInstance()->show(2, "Loading", nullptr);
    EXPECT_EQ(WaitingHud::getInstance()->shown(), nullptr);
    EXPECT_EQ(indicatorsInWindow(), 0);
}

TEST_F(WaitingHudTest, TextOnlyIndicatorSitsLowerAndLeavesTheWindowAfterThreeSeconds) {
    WaitingHud::getInstance()->show(8, "Saved", nullptr);
    UIProgressHUD* hud = WaitingHud::getInstance()->shown();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->margin(), 10);
    EXPECT_EQ(hud->yOffset(), 150);
    const CGRect box = hud->boxFrame();
    EXPECT_GT(box.origin.y + box.size.height / 2, 240 + 149);
    EXPECT_EQ(indicatorsInWindow(), 1);

    ASSERT_TRUE(NSRunLoop::mainRunLoop().runOnce());
    EXPECT_DOUBLE_EQ(m_clock.now(), 103.0);
    EXPECT_FALSE(hud->isShowing());
    EXPECT_EQ(indicatorsInWindow(), 0);
    EXPECT_FALSE(NSRunLoop::mainRunLoop().hasSources());
    // A later indicator is not hidden by the old timer.
    WaitingHud::getInstance()->show(8, "Again", nullptr);
    WaitingHud::getInstance()->show(2, "Waiting", nullptr);
    EXPECT_FALSE(NSRunLoop::mainRunLoop().hasSources());
    EXPECT_TRUE(WaitingHud::getInstance()->shown()->isShowing());
}

}  // namespace
