// The app's services to the game layer on the assembled app at the home page of the demo world: the
// dialogs its common pages open for the features, the role's bonuses and the platform bridge.
#include <gtest/gtest.h>

#include "BuyItemPage.h"
#include "ComPurchaseDialog.h"
#include "CardConfigInfoDialog.h"
#include "ConfigDataManager.h"
#include "FirstChargeDialog.h"
#include "GameServices.h"
#include "HomePage.h"
#include "ICommonUi.h"
#include "IPlatformBridge.h"
#include "IRoleBonuses.h"
#include "LineupBonusManager.h"
#include "PackageConfig.h"
#include "RoleInfo.h"
#include "ScrollCardInfoDialog.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/HomePageTest.h"

namespace {

const int kDemoHero = 1001;
const int kDemoWeapon = 4001;
const int kDemoBook = 4007;
const int kDemoItem = 5001;

class AppServicesEndToEndTest : public testsupport::HomePageTest {
protected:
    ICommonUi& ui() { return GameServices::ui(); }
    // The dialog of this class over the screen, taken away again for the next one.
    template <class Dialog>
    bool takeShown(const std::function<bool(Dialog*)>& check = [](Dialog*) { return true; }) {
        Dialog* dialog = findInScene<Dialog>();
        const bool shown = dialog && check(dialog);
        if (dialog) dialog->removeFromParentAndCleanup(true);
        return shown;
    }
};

TEST_F(AppServicesEndToEndTest, EachDialogTheFeaturesAskForOpens) {
    for (int type : {1, 2, 4}) {
        ui().showPurchaseDialog(type);
        EXPECT_TRUE(takeShown<ComPurchaseDialog>([&](ComPurchaseDialog* d) { return d->getType() == type; })) << type;
    }

    ui().showBuyItemDialog(kDemoItem);
    EXPECT_TRUE(takeShown<BuyItemPage>());

    ui().showFirstChargeDialog();
    EXPECT_NE(mainLayer<HomePage>(), nullptr);
    EXPECT_TRUE(takeShown<FirstChargeDialog>());

    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const auto withoutPageButtons = [](ScrollCardInfoDialog* dialog) {
        return !dialog->getLeftButton()->isVisible() && !dialog->getRightButton()->isVisible();
    };
    ui().showCardRowInfo(tables->getHeroCfg(kDemoHero));
    EXPECT_TRUE(takeShown<ScrollCardInfoDialog>(withoutPageButtons));
    ui().showCardRowInfo(tables->getEquipmentCfg(kDemoWeapon));
    EXPECT_TRUE(takeShown<ScrollCardInfoDialog>(withoutPageButtons));
    ui().showCardRowInfo(tables->getEquipmentCfg(kDemoBook));
    EXPECT_TRUE(takeShown<CardConfigInfoDialog>());
    EXPECT_EQ(findInScene<ScrollCardInfoDialog>(), nullptr);
}

// The demo player is at VIP level 1: 10 attack and defence, 5 physical strength; the beauties' third
// and fourth bonuses shorten the recoveries.
TEST_F(AppServicesEndToEndTest, TheRoleBonusesComeFromTheVipTableAndTheBeautyBonuses) {
    const IRoleBonuses* bonuses = RoleInfo::bonuses();
    ASSERT_NE(bonuses, nullptr);
    EXPECT_EQ((std::vector<int>{0, 0, 10, 5, 30, 10, 0, 0}),
              (std::vector<int>{bonuses->getRoleAttackDefenceExtra(0), bonuses->getPhysicalExtra(0),
                                bonuses->getRoleAttackDefenceExtra(1), bonuses->getPhysicalExtra(1),
                                bonuses->getRoleAttackDefenceExtra(2), bonuses->getPhysicalExtra(2),
                                bonuses->getRoleAttackDefenceExtra(99), bonuses->getPhysicalExtra(-1)}));
    const LineupBonusManager* lineup = LineupBonusManager::getInstance();
    EXPECT_EQ(bonuses->getEnergyRecoveryReduction(), lineup->getBeautyBonus(3));
    EXPECT_EQ(bonuses->getPhysicalRecoveryReduction(), lineup->getBeautyBonus(4));

    IPlatformBridge* platform = GameServices::platform();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->getPlatformKind(), 1);
    EXPECT_EQ(platform->getPackageSource(), PackageConfig::getInstance()->getPackageSource());
    EXPECT_FALSE(platform->getBundleIdentifier().empty());
    // The time reply of the login scheduled the day's reminders.
    EXPECT_TRUE(platform->areRemindersScheduled());
}

}  // namespace
