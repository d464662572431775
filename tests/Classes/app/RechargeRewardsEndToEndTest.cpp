// The first-charge rewards of the recharge dialog as a player opens it from the shop: each reward's
// picture stands on its card background, the background centred under the picture.
#include "RechargeDialog.h"
#include "testsupport/HomePageTest.h"

#include "sprite_nodes/CCSprite.h"

namespace {

using engine::CCNode;
using engine::CCPoint;

const int kShopButtonTag = 6;

class RechargeRewardsEndToEndTest : public testsupport::HomePageTest {
protected:
    static CCPoint middleOnScreen(CCNode* node) {
        const engine::CCSize size = node->getContentSize();
        return node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }
};

TEST_F(RechargeRewardsEndToEndTest, EachRewardPictureStandsCentredOnItsCardBackground) {
    // The main menu's shop button, the last of its row.
    CCNode* menu = driver.findByMember("mMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(tapAndAwait(
        menu->getChildByTag(kShopButtonTag), [&] { return scene() == "salespage"; }, "the shop"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pChargeBtn") != nullptr; }, "the shop's page"));
    ASSERT_TRUE(tapAndAwait(
        driver.findByMember("m_pChargeBtn"), [&] { return findNode<RechargeDialog>() != nullptr; },
        "the recharge dialog"))
        << driver.lastError();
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
}

}  // namespace
