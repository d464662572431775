// The seven-day gifts shown by themselves on the home page, on the assembled client against the demo
// world: for a young player past the guide whose day's gift still waits, and not for the demo
// player, who has taken today's.
#include "ConfirmDialog.h"
#include "NotificationIds.h"
#include "HomePage.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SevenDayAwardDialog.h"
#include "SevenGiftDataManager.h"
#include "SevendayAwardCell.h"
#include "brel.pb.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/HomePageRoadTest.h"

#include <mutex>

namespace {

using testsupport::UIDriver;

class SevenDayGiftsOnEntryTest : public testsupport::HomePageRoadTest {
protected:
    // Counts the seven-day lists the client has taken in (kSevenGiftsListed).
    struct GiftLists : ObserverProtocol {
        int count = 0;
        void onNotification(NotificationMsg* message) override { count += message->id == kSevenGiftsListed; }
    };
    void SetUp() override {
        NotificationManager::getInstance()->addObserver(&lists);
        HomePageRoadTest::SetUp();
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&lists);
        HomePageRoadTest::TearDown();
    }
    SevenDayAwardDialog* dialog() { return findInScene<SevenDayAwardDialog>(); }
    // Back to the home page from the task page, through the main menu's home button.
    bool leaveAndComeBack() {
        return tapMember("m_pJianghuBtn") && driver.stepUntil([&] { return scene() != "homepage"; }, "another page") &&
               driver.tapOnWindow(driver.findByMember("m_pHomeBtn")) &&
               driver.stepUntil([&] { return scene() == "homepage" && mainLayer<HomePage>() != nullptr; },
                                "the home page again");
    }
    GiftLists lists;
};

// The demo player's first day is received: the page opens nothing by itself, on entry or on return.
TEST_F(SevenDayGiftsOnEntryTest, APlayerWhoTookTodaysGiftIsNotShownTheGifts) {
    ASSERT_TRUE(driver.stepUntil([&] { return lists.count >= 2; }, "the seven-day lists of the login and the page"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(SevenGiftDataManager::getInstance()->getReceivableCount(), 0);
    EXPECT_EQ(dialog(), nullptr);
    ASSERT_TRUE(leaveAndComeBack()) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(dialog(), nullptr);
}

// A new day's gift comes to wait once the player is in: the list the page held when it was entered
// had none, so it opens on the next entry after the list that brings it, and not once it is received.
TEST_F(SevenDayGiftsOnEntryTest, TheGiftsOpenByThemselvesOnEntryWhileTheDaysGiftWaits) {
    ASSERT_TRUE(driver.stepUntil([&] { return lists.count >= 2; }, "the seven-day lists of the login and the page"))
        << driver.lastError();
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetSevendayGiftList>().mutable_giftlist(0)->set_state(1);
    }
    ASSERT_TRUE(leaveAndComeBack()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return lists.count >= 3; }, "the list of the page entered again"))
        << driver.lastError();
    EXPECT_EQ(dialog(), nullptr) << "the page was entered before the list brought the gift";
    ASSERT_EQ(SevenGiftDataManager::getInstance()->getReceivableCount(), 1);

    ASSERT_TRUE(leaveAndComeBack()) << driver.lastError();
    SevenDayAwardDialog* shown = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (shown = dialog()) != nullptr; }, "the seven-day gifts"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    auto* first =
        dynamic_cast<SevendayAwardCell*>(shown->getDayButton(1)->getChildByTag(SevenDayAwardDialog::kCellTag));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->getMask()->isVisible());
    EXPECT_FALSE(first->getStatus()->isVisible());
    shoot("seven_day_gifts_on_entry.png");

    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pReceiveBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ReceiveSevendayGift)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return first->getStatus()->isVisible(); }, "the received stamp"))
        << driver.lastError();
    // The claim's confirmation over the dialog, then the dialog's own close button.
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ConfirmDialog>() != nullptr; }, "the claim's confirmation"))
        << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMemberUnder(findInScene<ConfirmDialog>(), "m_pCloseBtn")))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ConfirmDialog>() == nullptr; }, "the confirmation closed"))
        << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMemberUnder(shown, "m_pCloseBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return dialog() == nullptr; }, "the dialog closed")) << driver.lastError();

    ASSERT_TRUE(leaveAndComeBack()) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
