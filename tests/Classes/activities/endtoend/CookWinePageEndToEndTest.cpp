// The cook-wine page of the activity hub's welfare tab, reached from the home page against the demo
// world: the all-day window is open, the late one waits; drinking refills energy and strength once,
// up to the role's maximum.
#include "ActivityHubTest.h"

#include "ActivityConfigTable.h"
#include "ActivityCookWinePage.h"
#include "DataManager.h"
#include "RoleInfo.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

namespace {

const int kCookWineEntry = 2;

class CookWinePageEndToEndTest : public ActivityHubTest {
protected:
    static bool shows(engine::CCSprite* sign, const char* frame) {
        engine::CCSpriteFrame* wanted = engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        return sign && wanted && sign->isFrameDisplayed(wanted);
    }
    engine::CCMenuItem* drinkButton(ActivityCookWinePage* page) {
        return findUnder<engine::CCMenuItem>(page, [](engine::CCMenuItem*) { return true; });
    }
};

TEST_F(CookWinePageEndToEndTest, TheOpenWindowIsDrunkOnce) {
    ActivityMainPage* hub = openHub("m_pWelfareActivityBtn");
    ASSERT_NE(hub, nullptr) << driver.lastError();
    auto* page = openEntry<ActivityCookWinePage>(hub, kCookWineEntry);
    ASSERT_NE(page, nullptr) << driver.lastError();
    ASSERT_TRUE(awaitIdle()) << driver.lastError();
    engine::CCSprite* allDay = page->getSign(ActivityCookWinePage::kFirstWindow);
    engine::CCSprite* late = page->getSign(ActivityCookWinePage::kSecondWindow);
    EXPECT_TRUE(shows(allDay, "activity_wine_allow_sign.png"));
    EXPECT_TRUE(shows(late, "activity_wine_time_sign.png"));
    ASSERT_NE(page->getOpenActivity(), nullptr);
    EXPECT_EQ(page->getOpenActivity()->id, 1301);
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    EXPECT_EQ(role.energy, 40);
    EXPECT_EQ(role.physical, 20);
    shoot("activitypage_cook_wine.png");

    ASSERT_TRUE(driver.tapOnWindow(drinkButton(page))) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_FinishActivity>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_FinishActivity>().front().activity_info_id(), 1301u);
    ASSERT_TRUE(tipShown("Cheers! Energy and strength refilled.")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return shows(allDay, "activity_wine_drinked_sign.png"); }, "the drunk sign"))
        << driver.lastError();
    // 20 of each on 40 and 20, up to what level 12 holds: 54 energy and, at VIP 1, 32 + 5 strength.
    ASSERT_TRUE(driver.stepUntil([&] { return role.energy == 54 && role.physical == 37; }, "the refill"))
        << driver.lastError();
    EXPECT_TRUE(shows(late, "activity_wine_time_sign.png"));
    shoot("activitypage_cook_wine_drunk.png");

    ASSERT_TRUE(driver.tapOnWindow(drinkButton(page))) << driver.lastError();
    ASSERT_TRUE(tipShown("You drank in this window already.")) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_FinishActivity>().size(), 1u);
}

}  // namespace
