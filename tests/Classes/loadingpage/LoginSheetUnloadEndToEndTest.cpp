#include <gtest/gtest.h>

#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "testsupport/HomePageTest.h"
#include "textures/CCTextureCache.h"

namespace {

using LoginSheetUnloadEndToEndTest = testsupport::HomePageTest;

// The loading scene queues the login page's sheet for unloading when it goes. Once the player is on
// the home page nothing holds that sheet any more, so its texture is gone; the home page's own
// sheet, which it shows, stays.
TEST_F(LoginSheetUnloadEndToEndTest, TheLoginSheetIsGoneOnceTheHomePageIsUp) {
    ASSERT_TRUE(driver.step(5)) << driver.lastError();
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    EXPECT_EQ(textures->textureForKey("ui_login.png"), nullptr);
    EXPECT_NE(textures->textureForKey("ui_homepage.png"), nullptr);
}

// Whether the login sheet is in the texture cache as the home page is asked for (this observer hears
// the request after the scene manager, which has built the page then: the sheet was gone before).
class HomePageAsked final : public ObserverProtocol {
public:
    HomePageAsked() { NotificationManager::getInstance()->addObserver(this, {kOpenHomePage}); }
    ~HomePageAsked() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg*) override {
        ++asked;
        engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
        loginSheetHeld = textures->textureForKey("ui_login.png") != nullptr;
    }
    int asked = 0;
    bool loginSheetHeld = true;
};

class LoginSheetBeforeTheHomePageTest : public testsupport::HomePageTest {
protected:
    void prepareWorld() override { asked = std::make_unique<HomePageAsked>(); }
    std::unique_ptr<HomePageAsked> asked;
};

// Once the game server has taken the login, the login page and its sheet go: by the time the task
// list asks for the home page, the login sheet (2048 x 1024) is no longer in memory, so it never
// stands beside the home page's sheets as they load.
TEST_F(LoginSheetBeforeTheHomePageTest, TheLoginSheetIsGoneBeforeTheHomePageLoadsItsSheets) {
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->asked, 1);
    EXPECT_FALSE(asked->loginSheetHeld);
}

}  // namespace
