// The award scene as a player meets it after a draw of the sales page's lottery: the drawn item on
// its card, with its picture, and nothing over one another, cut or unreadable. Its picture goes to
// the build's screenshots/pages/ beside the other pages.
#include "AwardScene.h"
#include "MainMenu.h"
#include "ShopLotteryPage.h"
#include "ShopPage.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/TestPaths.h"

#include <filesystem>
#include <string>

namespace {

using engine::CCMenuItem;

const int kShopButtonTag = 6;
const int kSilverDrawTag = 2;

class AwardSceneLayoutEndToEndTest : public testsupport::HomePageTest {
protected:
    ShopPage* shop() { return findInScene<ShopPage>(); }
    ShopLotteryPage* lottery() { return findInScene<ShopLotteryPage>(); }
};

TEST_F(AwardSceneLayoutEndToEndTest, ALotteryDrawShowsItsItemOnItsCardLaidOutCleanly) {
    CCMenuItem* shopButton = findUnder<CCMenuItem>(findInScene<MainMenu>(),
                                                   [](CCMenuItem* item) { return item->getTag() == kShopButtonTag; });
    ASSERT_NE(shopButton, nullptr);
    ASSERT_TRUE(tapAndAwait(
        shopButton, [&] { return scene() == "salespage" && shop(); }, "the shop"))
        << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        shop()->getTabButton(ShopPage::kTabMenuIndexLottery), [&] { return lottery() && lottery()->getTimer() == 3; },
        "the lottery's slots"))
        << driver.lastError();
    CCMenuItem* draw =
        findUnder<CCMenuItem>(lottery(), [](CCMenuItem* item) { return item->getTag() == kSilverDrawTag; });
    ASSERT_NE(draw, nullptr);
    ASSERT_TRUE(tapAndAwait(
        draw, [&] { return scene() == "awardscene"; }, "the award scene"))
        << driver.lastError();
    // As the player sees it once the card has come in and the scene waits for a touch.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            AwardScene* award = mainLayer<AwardScene>();
            return award && award->isTouchOn();
        },
        "the card come in", 900))
        << driver.lastError();
    testsupport::finishImageLoads(engine::CCDirector::sharedDirector());
    ASSERT_TRUE(driver.step(2));

    const std::string gallery = TestPaths::binaryDir() + "/screenshots/pages";
    std::filesystem::create_directories(gallery);
    ASSERT_TRUE(driver.saveFrame(gallery + "/awardscene.png")) << driver.lastError();
    testsupport::LayoutCheck layout(driver);
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("awardscene"))
        ADD_FAILURE() << finding.line();
    EXPECT_TRUE(driver.findByText("Healing Potion") != nullptr);
}

}  // namespace
