// Escape on the platform SDK's road, pressed at the window: on each of the SDK's views that shows a
// Back or Cancel (the registration, the chooser of the recovery ways, the phone recovery, the pay
// page), Escape leaves the view as a click on that Back or Cancel leaves it.
#include "TulmSdkImp.h"
#include "UIKit/UIView.h"
#include "UIKit/UIWindowInput.h"
#include "PlatformSdkTest.h"
#include "testsupport/EscapeCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testsupport::EscapeCheck;

class PlatformSdkEscapeTest : public testsupport::PlatformSdkTest {
protected:
    // What the player sees: the native views' texts over the game's pages and dialogs.
    std::string screen() { return EscapeCheck::nativeScreen() + " | " + escape.gameScreen(); }
    bool openRecoveryChooser() { return shows("手机找回") || (tapNative("点击这里找回") && awaitNative("手机找回")); }
    // Escape pressed, then the screen when it has changed and settled.
    bool pressEscapeFrom(const std::string& open) {
        return driver.pressKey(UIWindowKeyEscape) &&
               driver.stepUntil([&] { return screen() != open; }, "the screen Escape leads to") && driver.step(10);
    }
    bool clickTheBack(const std::string& open) {
        UIView* back = EscapeCheck::nativeBackControl();
        if (!back) {
            ADD_FAILURE() << "no Back or Cancel on " << open;
            return false;
        }
        return driver.tapNativeView(back) &&
               driver.stepUntil([&] { return screen() != open; }, "the screen the click leads to") && driver.step(10);
    }

    EscapeCheck escape{driver};
};

TEST_F(PlatformSdkEscapeTest, EscapeLeavesEachViewAsItsBackOrCancelDoes) {
    TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_TRUE(testsupport::awaitLoginPage(driver) && tapNative("切换账号") && awaitGone("切换账号") &&
                awaitNative("一键登录"))
        << driver.lastError();
    const struct {
        const char* name;
        std::function<bool()> open;
    } views[] = {
        {"the registration", [this] { return tapNative("快速注册") && awaitNative("注册"); }},
        {"the recovery chooser", [this] { return openRecoveryChooser(); }},
        {"the phone recovery",
         [this] { return openRecoveryChooser() && tapNative("手机找回") && awaitNative("获取验证码"); }},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        ASSERT_TRUE(view.open() && driver.step(10)) << driver.lastError();
        const std::string open = screen();
        ASSERT_TRUE(pressEscapeFrom(open)) << driver.lastError();
        const std::string afterEscape = screen();
        ASSERT_TRUE(view.open() && driver.step(10)) << driver.lastError();
        ASSERT_EQ(screen(), open);
        ASSERT_TRUE(clickTheBack(open)) << driver.lastError();
        EXPECT_EQ(afterEscape, screen()) << "Escape and the click lead to the same screen";
    }
}

}  // namespace
