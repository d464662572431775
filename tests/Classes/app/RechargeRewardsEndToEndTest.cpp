// The first-charge rewards of the recharge dialog as a player opens it from the shop: each reward's
// picture stands on its card background, the background centred under the picture; each offer
// names its figures; a player who has recharged claims them, the dialog shows them taken and the
// cards and bag hold them.
#include "DataManager.h"
#include "RechargeDialog.h"
#include "brel.pb.h"
#include "testsupport/HomePageTest.h"

#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

#include <mutex>

namespace {

using engine::CCNode;
using engine::CCPoint;
using testsupport::UIDriver;

const int kShopButtonTag = 6;

class RechargeRewardsEndToEndTest : public testsupport::HomePageTest {
protected:
    static CCPoint middleOnScreen(CCNode* node) {
        const engine::CCSize size = node->getContentSize();
        return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }
    // The shop's recharge button opens the dialog.
    void openRechargeDialog() {
        CCNode* menu = driver.findByMember("mMenu");
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(tapAndAwait(
            menu->getChildByTag(kShopButtonTag), [&] { return scene() == "salespage"; }, "the shop"))
            << driver.lastError();
        ASSERT_TRUE(
            driver.stepUntil([&] { return driver.findByMember("m_pChargeBtn") != nullptr; }, "the shop's page"));
        ASSERT_TRUE(tapAndAwait(
            driver.findByMember("m_pChargeBtn"), [&] { return findNode<RechargeDialog>() != nullptr; },
            "the recharge dialog"))
            << driver.lastError();
    }
    // The "not yet taken" marks of the reward slots that are shown.
    // Whether the claim button is off and looks it: drawn grey, not in the colour of a claim.
    bool claimOff(engine::CCMenuItem* claim) {
        const uint32_t grey = 0x707070, claimable = 0xc08020;
        return claim && !claim->isEnabled() && driver.redrawnFrame() &&
               driver.presentedPixelsOver(claim, grey, 4) > 0 && driver.presentedPixelsOver(claim, claimable, 4) == 0;
    }
    int notTakenMarksShown() {
        CCNode* awards = driver.findByMember("m_pAwardsNode");
        int shown = 0;
        for (int slot = 1; awards && slot <= 3; ++slot) {
            CCNode* mark = awards->getChildByTag(slot) ? awards->getChildByTag(slot)->getChildByTag(3) : nullptr;
            shown += mark && mark->isVisible();
        }
        return shown;
    }
};

// The demo player has recharged once: the first-charge rewards wait to be claimed.
class RechargedPlayerTest : public RechargeRewardsEndToEndTest {
protected:
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_recharge_count(1);
    }
};

TEST_F(RechargeRewardsEndToEndTest, EachRewardPictureStandsCentredOnItsCardBackground) {
    ASSERT_NO_FATAL_FAILURE(openRechargeDialog());
    CCNode* awards = driver.findByMember("m_pAwardsNode");
    ASSERT_NE(awards, nullptr);
    int pictures = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        CCNode* holder = awards->getChildByTag(slot) ? awards->getChildByTag(slot)->getChildByTag(1) : nullptr;
        CCNode* picture = holder ? holder->getChildByTag(1) : nullptr;
        CCNode* background = picture ? picture->getChildByTag(1) : nullptr;
        if (!background) continue;
        ASSERT_TRUE(driver.stepUntil([&] { return picture->isVisible(); }, "the reward's picture")) << slot;
        const CCPoint under = middleOnScreen(background), over = middleOnScreen(picture);
        EXPECT_NEAR(under.x, over.x, 1.0f) << slot;
        EXPECT_NEAR(under.y, over.y, 1.0f) << slot;
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
    // The demo player has not recharged: nothing to claim yet, and the button says so.
    EXPECT_TRUE(claimOff(dynamic_cast<engine::CCMenuItem*>(driver.findByMember("m_pGetAward"))));
}

// Each figure of an offer carries its word, on its line, between the figure and the price: the
// gold bought and the gold given on top are not two bare numbers.
TEST_F(RechargeRewardsEndToEndTest, EachOfferNamesTheGoldBoughtAndTheGoldGiven) {
    ASSERT_NO_FATAL_FAILURE(openRechargeDialog());
    const std::pair<const char*, const char*> figures[] = {{"m_pGoldNum", "gold"}, {"m_pGoldGive", "as a gift"}};
    for (const auto& figure : figures) {
        SCOPED_TRACE(figure.first);
        CCNode* number = nullptr;
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                return (number = findUnder<CCNode>(driver.runningScene(), [&](CCNode* node) {
                            return driver.memberOf(node) == figure.first && UIDriver::isShown(node);
                        }));
            },
            "the first offer"));
        ASSERT_FALSE(UIDriver::labelText(number).empty());
        CCNode* word = findUnder<CCNode>(number->getParent(), [&](CCNode* node) {
            return UIDriver::labelText(node) == figure.second && UIDriver::isShown(node);
        });
        ASSERT_NE(word, nullptr) << "the figure stands without its word";
        CCNode* priceLabel =
            findUnder<CCNode>(number->getParent(), [&](CCNode* node) { return driver.memberOf(node) == "m_pPrice"; });
        ASSERT_NE(priceLabel, nullptr);
        const engine::CCRect price = driver.pixelRectOnWindow(priceLabel);
        const engine::CCRect figureRect = driver.pixelRectOnWindow(number), wordRect = driver.pixelRectOnWindow(word);
        EXPECT_GE(wordRect.getMinX(), figureRect.getMaxX());
        EXPECT_LE(wordRect.getMaxX(), price.getMinX());
        EXPECT_NEAR(wordRect.getMinY() + wordRect.size.height / 2, figureRect.getMinY() + figureRect.size.height / 2,
                    figureRect.size.height / 2);
    }
}

// The claim: the gifts' text confirms it, and the dialog redraws at once with the rewards taken (no
// "not yet taken" mark, the claim button off); the player's role holds the gold they brought.
TEST_F(RechargedPlayerTest, ClaimingTheFirstChargeRewardsShowsThemTaken) {
    ASSERT_NO_FATAL_FAILURE(openRechargeDialog());
    auto* claim = dynamic_cast<engine::CCMenuItem*>(driver.findByMember("m_pGetAward"));
    ASSERT_NE(claim, nullptr);
    EXPECT_TRUE(claim->isEnabled());
    EXPECT_EQ(notTakenMarksShown(), 3);
    // What the rewards bring: Arthur, the Steel Sword and a Healing Potion.
    const DataManager& held = *DataManager::getInstance();
    const int arthurs = held.countUnequippedKnightByInfoId(1001, 0, 0);
    const int swords = held.countUnequippedEquipmentByInfoId(4002, 0, 0);
    const int potions = held.getItemCountByInfoId(5001);
    ASSERT_TRUE(driver.tapOnWindow(claim)) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_FinishActivity>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_FinishActivity>().front().activity_info_id(), 1001u);
    ASSERT_TRUE(tipShown("The first-charge gifts are yours.")) << driver.lastError();
    shoot("recharge_first_charge_taken.png");
    // The confirmation's OK leaves the recharge dialog in view.
    CCNode* ok = driver.findByMember("m_pLeftBtn");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return ok->isVisible(); }, "the confirmation's OK"));
    ASSERT_TRUE(tapAndAwait(
        ok, [&] { return driver.findByText("The first-charge gifts are yours.") == nullptr; },
        "the confirmation closed"))
        << driver.lastError();
    EXPECT_EQ(notTakenMarksShown(), 0);
    EXPECT_TRUE(claimOff(claim));
    EXPECT_EQ(held.countUnequippedKnightByInfoId(1001, 0, 0), arthurs + 1);
    EXPECT_EQ(held.countUnequippedEquipmentByInfoId(4002, 0, 0), swords + 1);
    EXPECT_EQ(held.getItemCountByInfoId(5001), potions + 1);
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        const out_base::Role& role = world.world().state<brel::S2C_GetRole>().role();
        EXPECT_EQ(role.purchased_gold() + role.presented_gold(), 450u) << "the first charge's 100 gold on the 350 held";
    }
}

}  // namespace
