// The use-item dialog over the home page against the demo world: the challenge ticket with its
// price, description and uses left; the use button refusing while none is held; the buy button
// leading to the purchase dialog, whose purchase the dialog follows until the use button calls
// its opener back and closes. The texts of the war drum and the brave banner, the hidden rest
// line of an item without a daily limit, and the uses left never below 0.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "BuyItemPage.h"
#include "DataManager.h"
#include "UseItemDialog.h"
#include "tools/CCBOwner.h"
#include "brel.pb.h"
#include "cocoa/CCObject.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"

namespace {

using testsupport::UIDriver;

// Counts the use callbacks the dialog makes.
class UseCounter : public engine::CCObject {
public:
    void onUse(engine::CCObject* sender) {
        ++uses;
        lastSender = sender;
    }
    int uses = 0;
    engine::CCObject* lastSender = nullptr;
};

class UseItemDialogEndToEndTest : public testsupport::HomePageTest {
protected:
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        // No VIP privileges: the daily limits are the item table's own.
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_vip(0);
        out_base::Item* banners = world.world().state<brel::S2C_GetItem>().add_item();
        banners->set_id(70);
        banners->set_stack_size(2);
        banners->set_item_info_id(3014);
    }
    UseItemDialog* open(int item) {
        UseItemDialog* dialog = UseItemDialog::createWithCCBI(UseItemDialog::layoutFile());
        if (dialog) dialog->showWithItem(item, &m_counter, menu_selector(UseCounter::onUse));
        return dialog;
    }
    bool onStage(UseItemDialog* dialog) { return dialog->getParent() != nullptr; }

    UseCounter m_counter;
};

TEST_F(UseItemDialogEndToEndTest, TheTicketIsBoughtAndThenUsed) {
    UseItemDialog* dialog = open(3009);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(onStage(dialog));
    ASSERT_TRUE(driver.step(20));
    EXPECT_NE(driver.findByText("Challenge Ticket"), nullptr);
    EXPECT_NE(driver.findByText("Challenge Ticket: five more arena challenges."), nullptr);
    EXPECT_EQ(UIDriver::labelText(dialog->getRestLabel()), "Uses left today: 5/5");
    EXPECT_TRUE(dialog->getRestLabel()->isVisible());
    EXPECT_EQ(UIDriver::labelText(dialog->getAmountLabel()), "0");
    shoot("use_item_dialog.png");

    // None held: a tip, and the dialog stays.
    ASSERT_TRUE(driver.tap(dialog->getUseButton())) << driver.lastError();
    ASSERT_TRUE(tipShown("You hold none")) << driver.lastError();
    EXPECT_TRUE(onStage(dialog));
    EXPECT_EQ(m_counter.uses, 0);

    // The buy button opens the purchase dialog over it; the purchase brings one ticket.
    engine::CCNode* buy = findUnder<engine::CCNode>(dialog, [](engine::CCNode* node) {
        return dynamic_cast<engine::CCMenuItem*>(node) && node->getTag() == UseItemDialog::kBuyButtonTag;
    });
    ASSERT_TRUE(driver.tap(buy)) << driver.lastError();
    BuyItemPage* purchase = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (purchase = findInScene<BuyItemPage>()) != nullptr; }, "the purchase"));
    EXPECT_TRUE(onStage(dialog));
    ASSERT_TRUE(driver.stepUntil([&] { return purchase->getCCBOwner()->getMemberVariable("m_pBuyBtn") != nullptr; },
                                 "the buy button"));
    ASSERT_TRUE(driver.tap(dynamic_cast<engine::CCNode*>(purchase->getCCBOwner()->getMemberVariable("m_pBuyBtn"))))
        << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_PurchaseItem>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_PurchaseItem>().front().item_info_id(), 3009u);
    ASSERT_TRUE(driver.stepUntil([&] { return DataManager::getInstance()->getItemCountByInfoId(3009) == 1; },
                                 "the ticket bought"));
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(dialog->getAmountLabel()) == "1"; }, "the amount"));
    EXPECT_TRUE(dialog->getUseButton()->isEnabled());

    // Used: the opener is called back with the use button, and the dialog closes.
    dialog->retain();
    ASSERT_TRUE(driver.tap(dialog->getUseButton())) << driver.lastError();
    EXPECT_EQ(m_counter.uses, 1);
    EXPECT_EQ(m_counter.lastSender, dialog->getUseButton());
    EXPECT_FALSE(onStage(dialog));
    dialog->release();
}

TEST_F(UseItemDialogEndToEndTest, TheDrumTheBannerAndTheUnlimitedToken) {
    UseItemDialog* drum = open(3008);
    ASSERT_NE(drum, nullptr);
    ASSERT_TRUE(driver.step(2));
    EXPECT_NE(driver.findByText("War Drum: the blood battle's buffs grow. Used at once when the blood battle starts."),
              nullptr);
    drum->onClickCloseBtn(nullptr);

    UseItemDialog* banner = open(3014);
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(driver.step(2));
    EXPECT_EQ(UIDriver::labelText(banner->getRestLabel()), "Brave banners left today: 3/3");
    EXPECT_EQ(UIDriver::labelText(banner->getAmountLabel()), "2");
    EXPECT_TRUE(banner->getUseButton()->isEnabled());
    banner->onClickCloseBtn(nullptr);

    // The brave token has no daily limit: no rest line.
    UseItemDialog* token = open(3010);
    ASSERT_NE(token, nullptr);
    ASSERT_TRUE(driver.step(2));
    EXPECT_FALSE(token->getRestLabel()->isVisible());
    EXPECT_NE(driver.findByText("Brave Token"), nullptr);
}

TEST(UseItemDialogRules, UsesLeftAreNeverNegative) {
    struct Case {
        int max, used, left;
    };
    const Case cases[] = {{5, 0, 5}, {5, 3, 2}, {5, 5, 0}, {5, 9, 0}, {0, 0, 0}, {3, -1, 3}};
    for (const Case& c : cases) EXPECT_EQ(UseItemDialog::restUses(c.max, c.used), c.left) << c.max << "/" << c.used;
}

}  // namespace
