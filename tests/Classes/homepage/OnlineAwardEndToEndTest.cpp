// The home page's online-gift button against the demo world, clicked on the window: the first gift is
// ready at once and collected, its gold in the header as its tip shows; the next one then counts down,
// and a click during the countdown only tells to wait.
#include "testsupport/HomePageTest.h"
#include "testsupport/InfoBarText.h"

#include "ActivityConfigTable.h"
#include "OnlineAward.h"
#include "brel.pb.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>

namespace {

using OnlineAwardEndToEndTest = testsupport::HomePageTest;

TEST_F(OnlineAwardEndToEndTest, TheReadyGiftIsCollectedAndTheNextCountsDown) {
    OnlineAward* award = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (award = findInScene<OnlineAward>()) && award->getNextGift(); },
                                 "the online gift"))
        << driver.lastError();
    EXPECT_TRUE(award->isVisible());
    EXPECT_EQ(award->getNextGift()->id, 5001);
    EXPECT_TRUE(award->getSign()->isVisible());
    EXPECT_FALSE(award->getTimer()->isVisible());
    shoot("homepage_online_gift_ready.png");
    const std::string goldBefore = testsupport::infoBarText(driver, "gold");
    ASSERT_FALSE(goldBefore.empty());

    ASSERT_TRUE(driver.tapOnWindow(award->getButton())) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_FinishActivity>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_FinishActivity>().front().activity_info_id(), 5001u);
    ASSERT_TRUE(tipShown("Your first online gift: 150 gold.")) << driver.lastError();
    // The role with the gift's gold came before the answer: the header shows it with the tip.
    EXPECT_EQ(testsupport::infoBarText(driver, "gold"), std::to_string(std::stoi(goldBefore) + 150));
    ASSERT_TRUE(
        driver.stepUntil([&] { return award->getNextGift() && award->getNextGift()->id == 5002; }, "the next gift"))
        << driver.lastError();
    EXPECT_FALSE(award->getSign()->isVisible());
    EXPECT_TRUE(award->getTimer()->isVisible());
    EXPECT_TRUE(award->getTimer()->isCountingDown());
    EXPECT_GT(award->getTimer()->getRemaining(), 290);
    EXPECT_LE(award->getTimer()->getRemaining(), 300);
    shoot("homepage_online_gift_waiting.png");

    ASSERT_TRUE(driver.tapOnWindow(award->getButton())) << driver.lastError();
    ASSERT_TRUE(tipShown("Stay online a little longer.")) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_FinishActivity>().size(), 1u);
}

}  // namespace
