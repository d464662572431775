// The VIP pages as a player reaches them: from the home page's VIP button the VIP page with its
// header, the privileges and daily gifts of each level (the day's gift taken from the demo world),
// and through its shop button the VIP shop, where a pack is bought and one above the player's level
// is refused.
#include <gtest/gtest.h>

#include <string>

#include "ConfirmDialog.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "VipDailyGiftNode.h"
#include "VipDailyGiftUnitNode.h"
#include "VipMainPage.h"
#include "VipModel.h"
#include "VipRechargeNode.h"
#include "VipRightInfoNode.h"
#include "VipShopItemTableViewCell.h"
#include "VipShopPage.h"
#include "brel.pb.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/UIDriver.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCSlideShowNode.h"
#include "tools/NodeClipping.h"

namespace {

using testsupport::UIDriver;
using namespace engine;

class VipPagesEndToEndTest : public testsupport::HomePageTest {
protected:
    VipMainPage* vipPage() { return findInScene<VipMainPage>(); }
    VipShopPage* vipShop() { return findInScene<VipShopPage>(); }
    template <class Content>
    Content* content() {
        return vipPage() ? dynamic_cast<Content*>(vipPage()->getContent()) : nullptr;
    }
    std::string member(const char* name) { return UIDriver::labelText(driver.findByMember(name)); }
    std::string digits(const char* holder) {
        CCNode* node = driver.findByMember(holder);
        return node ? UIDriver::labelText(node->getChildByTag(2)) : "";
    }
    bool showsText(const std::string& text) {
        return findUnder<CCLabelTTF>(driver.runningScene(),
                                     [&](CCLabelTTF* label) { return UIDriver::labelText(label) == text; }) != nullptr;
    }
    VipShopItemTableViewCell* row(unsigned index) {
        return vipShop() ? dynamic_cast<VipShopItemTableViewCell*>(vipShop()->getTableView()->cellAtIndex(index))
                         : nullptr;
    }
    static std::string priceText(CCNode* price, int tag) { return UIDriver::labelText(price->getChildByTag(tag)); }
    void switchTab(int tab) {
        ASSERT_TRUE(tapAndAwait(
            vipPage()->getTabButton(tab), [&] { return vipPage()->getCurrentTab() == tab; }, "the tab"))
            << driver.lastError();
    }
    // An arrow pressed: both arrows wait until the slide show settles on the next page.
    void turn(VipSlideContentNode* node, CCMenuItem* arrow, int page) {
        ASSERT_TRUE(driver.tap(arrow)) << driver.lastError();
        EXPECT_FALSE(node->getLeftBtn()->isEnabled());
        EXPECT_FALSE(node->getRightBtn()->isEnabled());
        ASSERT_TRUE(driver.stepUntil([&] { return node->getPageIndex() == page && node->getRightBtn()->isEnabled(); },
                                     "the next page"))
            << driver.lastError();
    }
};

TEST_F(VipPagesEndToEndTest, ThePlayerReadsPrivilegesTakesTheDailyGiftAndBuysAPack) {
    ASSERT_TRUE(tapAndAwait(
        driver.findByMember("m_pVIPBtn"), [&] { return scene() == "vip_main_page" && vipPage(); }, "the VIP page"))
        << driver.lastError();

    // VIP 1 with 100 points, VIP 2 needs 500.
    EXPECT_EQ("Aldric", member("m_pName"));
    EXPECT_TRUE(receivedOne(brel::ID_C2S_VipStatus));
    ASSERT_TRUE(driver.stepUntil([&] { return member("m_pDesc") == "400 more points to VIP2"; }, "the missing points"))
        << driver.lastError() << ": " << member("m_pDesc") << " with " << VipModel::getInstance()->getTotalPoints();
    EXPECT_EQ("1", digits("m_pCurVip"));
    EXPECT_EQ("2", digits("m_pDstVip"));
    // The player's avatar knight in the header, once its picture is loaded.
    EXPECT_TRUE(driver.stepUntil(
        [&] {
            CCNode* frame = driver.findByMember("m_pAvatarNode");
            CCNode* picture = frame ? frame->getChildByTag(1) : nullptr;
            return picture && picture->isVisible() && picture->getContentSize().width > 0;
        },
        "the avatar"))
        << driver.lastError();
    ASSERT_NE(nullptr, content<VipRechargeNode>());
    EXPECT_TRUE(vipPage()->getTabButton(1)->isSelected());
    shoot("vip_main_page.png");

    // The privileges open on the player's level; the arrows page through the levels.
    switchTab(2);
    auto* rights = content<VipRightInfoNode>();
    ASSERT_NE(nullptr, rights);
    EXPECT_EQ(0, rights->getPageIndex());
    EXPECT_EQ("VIP 1 privileges", UIDriver::labelText(rights->getTitle()));
    // The title stands below the tabs, clear of the tab it belongs to.
    const CCRect title = nodeWorldRect(rights->getTitle(), rights->getTitle()->getContentSize());
    const CCRect tab = nodeWorldRect(vipPage()->getTabButton(2), vipPage()->getTabButton(2)->getContentSize());
    EXPECT_LE(title.getMaxY(), tab.getMinY()) << "the title runs into the tab above it";
    EXPECT_EQ(5, rights->getContent()->getPageCount());
    turn(rights, rights->getRightBtn(), 1);
    EXPECT_EQ("VIP 2 privileges", UIDriver::labelText(rights->getTitle()));
    shoot("vip_privileges.png");
    // The tab shown already keeps its content where it was.
    ASSERT_TRUE(driver.tap(vipPage()->getTabButton(2))) << driver.lastError();
    ASSERT_TRUE(driver.step(2));
    EXPECT_EQ(rights, content<VipRightInfoNode>());
    EXPECT_EQ(1, rights->getPageIndex());

    // The daily gift of the player's level, never taken yet, is offered on its page only.
    switchTab(3);
    auto* gifts = content<VipDailyGiftNode>();
    ASSERT_NE(nullptr, gifts);
    EXPECT_EQ("VIP 1 daily gift", UIDriver::labelText(gifts->getTitle()));
    EXPECT_TRUE(gifts->getAwardBtn()->isEnabled());
    auto* unit = findUnder<VipDailyGiftUnitNode>(gifts, [](VipDailyGiftUnitNode*) { return true; });
    ASSERT_NE(nullptr, unit);
    EXPECT_EQ(" Gold *20", UIDriver::labelText(unit->getSlot(1)->getChildByTag(2)));
    EXPECT_TRUE(unit->getSlot(2)->isVisible());
    shoot("vip_daily_gift.png");
    ASSERT_TRUE(tapAndAwait(
        gifts->getAwardBtn(),
        [&] { return showsText(" Gold *20, Healing Potion*2") && !LoadingPage::getInstance()->isShown(); },
        "the daily gift's rewards"))
        << driver.lastError();
    EXPECT_TRUE(receivedOne(brel::ID_C2S_GetVipDailyBox));
    EXPECT_EQ(2, DataManager::getInstance()->getItemCountByInfoId(5001));
    EXPECT_NE(0u, VipModel::getInstance()->getDailyGiftRewardTime());
    // Taken, the gift is offered no more: the button greys where it stands.
    EXPECT_FALSE(gifts->getAwardBtn()->isEnabled());
    EXPECT_EQ(0, driver.presentedPixelsOver(gifts->getAwardBtn(), 0x30a050));
    // Another level's page offers nothing; back on the own page the gift is taken for today.
    turn(gifts, gifts->getRightBtn(), 1);
    EXPECT_FALSE(gifts->getAwardBtn()->isEnabled());
    turn(gifts, gifts->getLeftBtn(), 0);
    EXPECT_FALSE(gifts->getAwardBtn()->isEnabled());

    // The first tab's shop button opens the VIP shop.
    switchTab(1);
    ASSERT_TRUE(tapAndAwait(
        findUnder<CCMenuItem>(content<VipRechargeNode>(), [](CCMenuItem*) { return true; }),
        [&] { return scene() == "vip_shop_page" && vipShop(); }, "the VIP shop"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return row(0) && row(2); }, "the packs")) << driver.lastError();
    EXPECT_TRUE(vipShop()->getTabButton(2)->isVisible());  // the sale window has no bounds
    EXPECT_EQ("VIP 1 Pack", UIDriver::labelText(row(0)->getNameLabel()));
    EXPECT_EQ("80", priceText(row(0)->getPriceNode(), 2));
    EXPECT_EQ("Sale", priceText(row(0)->getPriceNode(), 3));
    EXPECT_TRUE(row(0)->getOldPriceNode()->isVisible());
    EXPECT_EQ("100", priceText(row(0)->getOldPriceNode(), 2));
    EXPECT_EQ("Was", priceText(row(0)->getOldPriceNode(), 3));
    EXPECT_EQ("Price", priceText(row(2)->getPriceNode(), 3));
    EXPECT_FALSE(row(2)->getOldPriceNode()->isVisible());
    EXPECT_EQ("1", UIDriver::labelText(row(0)->getNeedVip()));
    EXPECT_EQ("Bought 0/1", UIDriver::labelText(row(0)->getLimitBuy()));
    EXPECT_FALSE(row(0)->getNumNode()->isVisible());
    shoot("vip_shop_page.png");

    // A pack of VIP 2 is refused before anything is sent.
    ASSERT_TRUE(tapAndAwait(
        row(1)->getBuyBtn(), [&] { return showsText("Your VIP level is too low"); }, "the level tip"))
        << driver.lastError();
    EXPECT_EQ(1, vipShop()->getSelectedIndex());
    EXPECT_FALSE(receivedOne(brel::ID_C2S_BuyVipBox));

    // The VIP 1 pack: 80 gold, its rewards confirmed, and it is sold out for the player.
    const int gold = DataManager::getInstance()->getRoleInfo().purchased_gold +
                     DataManager::getInstance()->getRoleInfo().presented_gold;
    ASSERT_TRUE(tapAndAwait(
        row(0)->getBuyBtn(), [&] { return findInScene<ConfirmDialog>() != nullptr; }, "the purchase confirmation"))
        << driver.lastError();
    EXPECT_TRUE(receivedOne(brel::ID_C2S_BuyVipBox));
    EXPECT_TRUE(showsText("VIP1 pack bought:  Gold *20, Healing Potion*2"));
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
            return role.purchased_gold + role.presented_gold == gold - 80 + 20;
        },
        "the gold the world took"))
        << driver.lastError();
    EXPECT_EQ("Bought 1/1", UIDriver::labelText(row(0)->getLimitBuy()));
    EXPECT_FALSE(row(0)->getBuyBtn()->isEnabled());
    shoot("vip_shop_bought.png");
    ASSERT_TRUE(tapAndAwait(
        driver.findByMemberUnder(findInScene<ConfirmDialog>(), "m_pCloseBtn"),
        [&] { return findInScene<ConfirmDialog>() == nullptr; }, "the confirmation closed"))
        << driver.lastError();

    // The sale tab lists its one pack; the back button returns to the VIP page.
    ASSERT_TRUE(tapAndAwait(
        vipShop()->getTabButton(2), [&] { return vipShop()->getCurrentTab() == 2 && row(0); }, "the sale tab"))
        << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return UIDriver::labelText(row(0)->getNameLabel()) == "Sale Pack"; }, "the sale pack"))
        << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        findUnder<CCMenuItem>(vipShop(), [](CCMenuItem* item) { return item->getTag() == -1; }),
        [&] { return scene() == "vip_main_page"; }, "the VIP page again"))
        << driver.lastError();
}

// The veteran stands at the top VIP level of the demo table: the header shows no points to go and
// no next level, neither its number nor its badge, and the current level's digits.
class TopVipEndToEndTest : public VipPagesEndToEndTest {
protected:
    TopVipEndToEndTest() { veteran = true; }
};

TEST_F(TopVipEndToEndTest, TheHeaderOfTheTopLevelShowsNoNextLevel) {
    ASSERT_TRUE(tapAndAwait(
        driver.findByMember("m_pVIPBtn"), [&] { return scene() == "vip_main_page" && vipPage(); }, "the VIP page"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return digits("m_pCurVip") == "5"; }, "the top level")) << driver.lastError();
    EXPECT_EQ("", member("m_pDesc"));
    CCNode* next = driver.findByMember("m_pDstVip");
    ASSERT_NE(nullptr, next);
    EXPECT_FALSE(next->isVisible());
    EXPECT_TRUE(driver.findByMember("m_pCurVip")->isVisible());
    shoot("vip_main_page_top.png");
}

// The veteran's own level has its page: both slide shows open on it, its gift is offered there and
// taken, and every tab is laid out clear of the notices' band, the gift's pictures in their slots.
// A button that cannot be pressed looks it: grey, not the green of an offer.
TEST_F(TopVipEndToEndTest, TheTopLevelsPagesOpenOnItAndItsGiftIsTaken) {
    ASSERT_TRUE(tapAndAwait(
        driver.findByMember("m_pVIPBtn"), [&] { return scene() == "vip_main_page" && vipPage(); }, "the VIP page"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return digits("m_pCurVip") == "5"; }, "the top level")) << driver.lastError();
    testsupport::LayoutCheck layout(driver);
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("vip_main_page"))
        ADD_FAILURE() << finding.line();

    switchTab(2);
    auto* rights = content<VipRightInfoNode>();
    ASSERT_NE(nullptr, rights);
    ASSERT_TRUE(driver.stepUntil([&] { return rights->getPageIndex() == 4; }, "the own level's page"))
        << driver.lastError();
    EXPECT_EQ("VIP 5 privileges", UIDriver::labelText(rights->getTitle()));
    ASSERT_TRUE(driver.step(5));
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("vip_privileges"))
        ADD_FAILURE() << finding.line();

    const unsigned offerGreen = 0x30a050;
    switchTab(3);
    auto* gifts = content<VipDailyGiftNode>();
    ASSERT_NE(nullptr, gifts);
    ASSERT_TRUE(driver.stepUntil([&] { return gifts->getPageIndex() == 4; }, "the own level's gift"))
        << driver.lastError();
    EXPECT_EQ("VIP 5 daily gift", UIDriver::labelText(gifts->getTitle()));
    EXPECT_TRUE(gifts->getAwardBtn()->isEnabled());
    EXPECT_GT(driver.presentedPixelsOver(gifts->getAwardBtn(), offerGreen), 1000);
    ASSERT_TRUE(driver.step(5));
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("vip_daily_gift"))
        ADD_FAILURE() << finding.line();
    turn(gifts, gifts->getLeftBtn(), 3);
    EXPECT_FALSE(gifts->getAwardBtn()->isEnabled());
    EXPECT_EQ(0, driver.presentedPixelsOver(gifts->getAwardBtn(), offerGreen));
    turn(gifts, gifts->getRightBtn(), 4);
    ASSERT_TRUE(tapAndAwait(
        gifts->getAwardBtn(),
        [&] { return showsText(" Gold *200, Energy Potion*3") && !LoadingPage::getInstance()->isShown(); },
        "the top level's daily gift"))
        << driver.lastError();
    EXPECT_TRUE(receivedOne(brel::ID_C2S_GetVipDailyBox));

    // A pack bought up shows its button greyed.
    switchTab(1);
    ASSERT_TRUE(tapAndAwait(
        findUnder<CCMenuItem>(content<VipRechargeNode>(), [](CCMenuItem*) { return true; }),
        [&] { return scene() == "vip_shop_page" && vipShop(); }, "the VIP shop"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return row(0) != nullptr; }, "the packs")) << driver.lastError();
    EXPECT_GT(driver.presentedPixelsOver(row(0)->getBuyBtn(), offerGreen), 1000);
    ASSERT_TRUE(tapAndAwait(
        row(0)->getBuyBtn(), [&] { return findInScene<ConfirmDialog>() != nullptr; }, "the purchase confirmation"))
        << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        driver.findByMemberUnder(findInScene<ConfirmDialog>(), "m_pCloseBtn"),
        [&] { return findInScene<ConfirmDialog>() == nullptr; }, "the confirmation closed"))
        << driver.lastError();
    EXPECT_FALSE(row(0)->getBuyBtn()->isEnabled());
    EXPECT_EQ(0, driver.presentedPixelsOver(row(0)->getBuyBtn(), offerGreen));
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("vip_shop_page"))
        ADD_FAILURE() << finding.line();
}

}  // namespace
