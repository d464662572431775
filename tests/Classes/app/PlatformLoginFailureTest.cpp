// A login the platform's SDK refuses, as the shipped loading scene hands it to the login page: the
// waiting page the login button put up closes, the page takes touches again and the reason is told.
#include <gtest/gtest.h>

#include "LoadingPage.h"
#include "LoadingScene.h"
#include "LoginPage.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"
#include "testsupport/UIDriver.h"

namespace {

class PlatformLoginFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClientOptions options;
        options.home = home.file("home");
        options.bundle = TestPaths::demoBundle();
        options.headless = true;
        ASSERT_TRUE(driver.start(options)) << driver.lastError();
    }
    void TearDown() override { driver.stop(); }

    TempDirectory home;
    testsupport::UIDriver driver;
};

TEST_F(PlatformLoginFailureTest, TheWaitingPageClosesAndTheReasonIsTold) {
    LoginPage* page = LoginPage::create();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(driver.runningScene(), nullptr);
    driver.runningScene()->addChild(page, 1);
    page->setMenuEnabled(false);
    LoadingPage* waiting = LoadingPage::getInstance();
    ASSERT_NE(waiting, nullptr);
    waiting->showWithMode(LoadingPage::kModeLogin, 15);
    ASSERT_TRUE(waiting->isShown());

    LoadingScene::services().onPlatformLoginFailed(page, 3, "The platform refused the login.");
    EXPECT_FALSE(waiting->isShown());
    EXPECT_TRUE(page->isMenuEnabled());
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("The platform refused the login.") != nullptr; },
                                 "the reason's tip"))
        << driver.lastError();
}

}  // namespace
