#include <gtest/gtest.h>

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

}  // namespace
