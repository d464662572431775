// A desk's window beside others: the game plays on while another window has the keyboard (the
// loading goes on to the login page), and stops only while its window is minimised or hidden, to
// go on when it is restored or shown again. The window's changes come through the window system's
// event queue, as the window manager sends them.
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CCDisplayLinkDirector.h"
#include "ClientStartTest.h"
#include "LoginPage.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIWindowInput.h"
#include "testsupport/PlayerRoad.h"

namespace {

class WindowFocusTest : public logintest::ClientStartTest {
protected:
    // The scenes run and are drawn: the director neither paused nor stopped.
    static bool playing() {
        auto* director = static_cast<engine::CCDisplayLinkDirector*>(engine::CCDirector::sharedDirector());
        return !director->isPaused() && !director->isAnimationStopped() &&
               UIApplication::sharedApplication().applicationState() == UIApplicationStateActive;
    }
    // The change queued and read by the application, as its next pump reads it (a stopped loop
    // draws no frame to step).
    static bool change(UIWindowChange what) {
        if (!UIWindowInput::changeWindow(what)) return false;
        UIApplication::sharedApplication().pumpEvents();
        return true;
    }
};

TEST_F(WindowFocusTest, TheGamePlaysOnWithoutTheKeyboardAndStopsOnlyWhileMinimisedOrHidden) {
    ASSERT_TRUE(driver.step());
    ASSERT_TRUE(change(UIWindowChangeFocusLost));
    EXPECT_TRUE(playing()) << "another window took the keyboard";
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << "the loading went on unfocused: " << driver.lastError();

    const struct {
        UIWindowChange away;
        UIWindowChange back;
    } cases[] = {{UIWindowChangeMinimised, UIWindowChangeRestored}, {UIWindowChangeHidden, UIWindowChangeShown}};
    for (const auto& c : cases) {
        ASSERT_TRUE(change(c.away));
        EXPECT_FALSE(playing()) << "window change " << c.away;
        EXPECT_EQ(UIApplication::sharedApplication().applicationState(), UIApplicationStateBackground);
        ASSERT_TRUE(change(UIWindowChangeFocusGained));
        EXPECT_FALSE(playing()) << "the keyboard alone does not bring a minimised window back";
        ASSERT_TRUE(change(c.back));
        EXPECT_TRUE(playing()) << "window change " << c.back;
        ASSERT_TRUE(driver.step(2)) << driver.lastError();
    }
}

}  // namespace
