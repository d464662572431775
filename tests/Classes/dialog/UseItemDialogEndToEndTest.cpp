// The use-item dialog as the pages open it for the veteran against the demo world: the arena's
// challenge ticket with its price, description and uses left; the use button refusing while none
// is held; the buy button leading to the purchase dialog, whose purchase the dialog follows until
// the use button uses the ticket and closes. The texts of the beauty's war drum and the blood
// battle's brave banner, the hidden rest line of an item without a daily limit, and the uses left
// never below 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <tuple>

#include "ArenaMain.h"
#include "ArenaRoleItem.h"
#include "BeautyCell.h"
#include "BeautyPage.h"
#include "BeautyTableView.h"
#include "BuyItemPage.h"
#include "DataManager.h"
#include "HomePage.h"
#include "ItemInfo.h"
#include "LoadingPage.h"
#include "UseItemDialog.h"
#include "tools/CCBOwner.h"
#include "brel.pb.h"
#include "cocoa/CCObject.h"
#include "label_nodes/CCLabelTTF.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCTableViewExt.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"

namespace {

using engine::CCNode;
using testsupport::UIDriver;

const int kDrum = 3008;
const int kChallengeTicket = 3009;
const int kBraveBanner = 3014;
const int kBraveToken = 3010;
// The level the blood battle's second trial opens at.
const uint32_t kSecondTrialLevel = 60;

// The veteran (level 45: the arena and the blood battle are open) without privileges, his arena
// challenges and blood battle attempts used up, his beauties played out, two brave banners and a
// war drum held.
class UseItemDialogEndToEndTest : public testsupport::HomePageTest {
protected:
    UseItemDialogEndToEndTest() { veteran = true; }
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        // The veteran's own messages in place, to be changed before he logs in.
        world.world().setPlayer(testsupport::DevServerFixture::veteranUuid());
        // No VIP privileges: the daily limits are the item table's own.
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_vip(0);
        world.world().state<brel::S2C_GetArena>().mutable_arena()->set_remaining_count(0);
        world.world().state<brel::S2C_DeadBattleInfoEx>().set_count(0);
        world.world().state<brel::S2C_GetBeautyList>().set_play_num(100);
        brel::S2C_GetItem& items = world.world().state<brel::S2C_GetItem>();
        auto* held = items.mutable_item();
        held->erase(std::remove_if(held->begin(), held->end(),
                                   [](const out_base::Item& item) {
                                       return item.item_info_id() == uint32_t(kChallengeTicket) ||
                                              item.item_info_id() == uint32_t(kBraveBanner) ||
                                              item.item_info_id() == uint32_t(kDrum);
                                   }),
                    held->end());
        for (const auto& [id, infoId, stack] : {std::tuple<uint32_t, uint32_t, uint32_t>{70, kBraveBanner, 2},
                                                std::tuple<uint32_t, uint32_t, uint32_t>{71, kDrum, 1}}) {
            out_base::Item* item = items.add_item();
            item->set_id(id);
            item->set_stack_size(stack);
            item->set_item_info_id(infoId);
        }
    }
    CCNode* function(int tag) {
        HomePage* page = mainLayer<HomePage>();
        return page ? page->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag)->getChildByTag(tag) : nullptr;
    }
    UseItemDialog* awaitDialog(int itemInfoId) {
        UseItemDialog* dialog = nullptr;
        driver.stepUntil(
            [&] { return (dialog = findInScene<UseItemDialog>()) && dialog->getItemInfoId() == itemInfoId; },
            "the use-item dialog for item " + std::to_string(itemInfoId));
        return dialog && driver.step(20) ? dialog : nullptr;
    }
    // The arena's first opponent challenged: without challenges left the ticket is offered.
    UseItemDialog* openFromTheArena() {
        ArenaMain* arena = nullptr;
        if (!driver.tapOnWindow(function(HomePage::kArenaButtonTag)) ||
            !driver.stepUntil(
                [&] {
                    arena = mainLayer<ArenaMain>();
                    return arena && arena->getTableView() && arena->getTableView()->m_uRowCount > 0;
                },
                "the arena's opponents") ||
            !driver.step(30))
            return nullptr;
        auto* row = dynamic_cast<ArenaRoleItem*>(arena->getTableView()->cellAtIndex(0));
        auto* challenge =
            row ? dynamic_cast<CCNode*>(row->getCCBOwner()->getMemberVariable("m_pChallengeBtn")) : nullptr;
        return challenge && driver.tapOnWindow(challenge) ? awaitDialog(kChallengeTicket) : nullptr;
    }
    bool onStage(UseItemDialog* dialog) { return dialog->getParent() != nullptr; }
    // The home page's famous-generals button (told by its picture), once it shows, clicked.
    bool tapFamousGenerals() {
        CCNode* generals = nullptr;
        return driver.stepUntil(
                   [&] {
                       engine::CCSpriteFrame* icon =
                           engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                               "homepage_btn_famousgeneral.png");
                       generals = findUnder<engine::CCMenuItemImage>(
                           mainLayer<HomePage>(), [&](engine::CCMenuItemImage* item) {
                               auto* image = dynamic_cast<engine::CCSprite*>(item->getNormalImage());
                               return image && icon && image->isFrameDisplayed(icon);
                           });
                       return generals != nullptr;
                   },
                   "the famous generals") &&
               driver.tapOnWindow(generals);
    }
    bool closeByItsButton(UseItemDialog* dialog) {
        CCNode* close =
            findUnder<CCNode>(dialog, [&](CCNode* node) { return driver.selectorOf(node) == "onClickCloseBtn"; });
        return close && driver.tapOnWindow(close) &&
               driver.stepUntil([&] { return findInScene<UseItemDialog>() == nullptr; }, "the dialog closed");
    }
};

TEST_F(UseItemDialogEndToEndTest, TheTicketIsBoughtAndThenUsed) {
    UseItemDialog* dialog = openFromTheArena();
    ASSERT_NE(dialog, nullptr) << driver.lastError();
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
    EXPECT_EQ(received<brel::C2S_UseItem>().size(), 0u);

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
    ASSERT_TRUE(driver.step(20));
    ASSERT_TRUE(driver.tap(dynamic_cast<engine::CCNode*>(purchase->getCCBOwner()->getMemberVariable("m_pBuyBtn"))))
        << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_PurchaseItem>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_PurchaseItem>().front().item_info_id(), 3009u);
    ASSERT_TRUE(driver.stepUntil([&] { return DataManager::getInstance()->getItemCountByInfoId(3009) == 1; },
                                 "the ticket bought"));
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(dialog->getAmountLabel()) == "1"; }, "the amount"));
    EXPECT_TRUE(dialog->getUseButton()->isEnabled());

    // Used: the arena row the dialog was opened for uses the bought ticket, and the dialog closes.
    const uint32_t ticket = DataManager::getInstance()->findItemByInfoId(3009)->id;
    ASSERT_TRUE(driver.tap(dialog->getUseButton())) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_UseItem>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_UseItem>().front().item_id(), ticket);
    EXPECT_TRUE(driver.stepUntil([&] { return findInScene<UseItemDialog>() == nullptr; }, "the dialog closed"))
        << driver.lastError();
}

// The war drum as the played-out beauty offers it, with its long description; the brave banners as
// the blood battle without attempts offers them, with the uses left today.
TEST_F(UseItemDialogEndToEndTest, TheDrumAndTheBannerAsTheirPagesOfferThem) {
    ASSERT_TRUE(driver.tapOnWindow(function(HomePage::kBloodBattleButtonTag))) << driver.lastError();
    BeautyPage* beauty = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (beauty = mainLayer<BeautyPage>()) && beauty->getTableView()->m_uRowCount == 8; }, "the beauties"))
        << driver.lastError();
    auto* first = dynamic_cast<BeautyCell*>(beauty->getTableView()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    engine::CCNode* menu = findUnder<engine::CCMenu>(first->getOpenNode(), [](engine::CCMenu*) { return true; });
    ASSERT_TRUE(menu && menu->getChildrenCount() > 0);
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(driver.tapOnWindow(static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(0))))
        << driver.lastError();
    UseItemDialog* drum = awaitDialog(kDrum);
    ASSERT_NE(drum, nullptr) << driver.lastError();
    EXPECT_NE(driver.findByText("War Drum: the blood battle's buffs grow. Used at once when the blood battle starts."),
              nullptr);
    ASSERT_TRUE(closeByItsButton(drum)) << driver.lastError();

    CCNode* back = findUnder<CCNode>(driver.runningScene(),
                                     [&](CCNode* node) { return driver.selectorOf(node) == "onClickBackBtn"; });
    ASSERT_TRUE(driver.tapOnWindow(back)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<HomePage>() != nullptr; }, "the home page"));
    ASSERT_TRUE(tapFamousGenerals()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pStartBtn") != nullptr; }, "the blood battle"));
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pStartBtn"))) << driver.lastError();
    UseItemDialog* banner = awaitDialog(kBraveBanner);
    ASSERT_NE(banner, nullptr) << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(banner->getRestLabel()), "Brave banners left today: 3/3");
    EXPECT_EQ(UIDriver::labelText(banner->getAmountLabel()), "2");
    EXPECT_TRUE(banner->getUseButton()->isEnabled());
}

// The veteran risen to the second trial's level, his second-trial attempts used up: its brave
// token is offered when he starts it.
class UseItemDialogSecondTrialTest : public UseItemDialogEndToEndTest {
protected:
    void prepareWorld() override {
        UseItemDialogEndToEndTest::prepareWorld();
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(kSecondTrialLevel);
        world.world().state<brel::S2C_DeadBattleInfo>().set_count(0);
    }
    // The node the member is bound to, once it shows, clicked.
    bool press(const char* member) {
        CCNode* node = nullptr;
        return driver.stepUntil([&] { return (node = driver.findByMember(member)) && UIDriver::isShown(node); },
                                member) &&
               driver.tapOnWindow(node);
    }
};

// The brave token has no daily limit: no rest line.
TEST_F(UseItemDialogSecondTrialTest, TheUnlimitedTokenShowsNoRestLine) {
    ASSERT_TRUE(tapFamousGenerals()) << driver.lastError();
    ASSERT_TRUE(press("m_pTabBtn2")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_EnterDeadBattleUI>()) << driver.lastError();
    // The first trial showed no attempts left too: the second trial's record is in once the loading
    // page its request put up is gone.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return !LoadingPage::getInstance()->isShown() &&
                   UIDriver::labelText(driver.findByMember("m_pLabelTodayRestNum")) == "0";
        },
        "the second trial's attempts"))
        << driver.lastError();
    ASSERT_TRUE(press("m_pStartBtn")) << driver.lastError();
    UseItemDialog* token = awaitDialog(kBraveToken);
    ASSERT_NE(token, nullptr) << driver.lastError();
    EXPECT_FALSE(token->getRestLabel()->isVisible());
    EXPECT_NE(driver.findByText("Brave Token"), nullptr);
    EXPECT_EQ(UIDriver::labelText(token->getAmountLabel()), "3");
    shoot("use_item_dialog_brave_token.png");
}

TEST(UseItemDialogRules, UsesLeftAreNeverNegative) {
    struct Case {
        int max, used, left;
    };
    const Case cases[] = {{5, 0, 5}, {5, 3, 2}, {5, 5, 0}, {5, 9, 0}, {0, 0, 0}, {3, -1, 3}};
    for (const Case& c : cases) EXPECT_EQ(UseItemDialog::restUses(c.max, c.used), c.left) << c.max << "/" << c.used;
}

}  // namespace
