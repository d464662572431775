// The common pages as a player meets them in the assembled client against the demo world, reached
// by clicks from the home page: the level-up page after the battle that fills the veteran's level,
// the confirm dialog of a card's trade in the bag, and the new-player guide on the home page; each
// saved as a screenshot.
#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "BagListTableViewCell.h"
#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "ConfirmDialog.h"
#include "DataManager.h"
#include "GuideLayer.h"
#include "GuideManager.h"
#include "HomePage.h"
#include "LevelUp.h"
#include "LoadingPage.h"
#include "PackagePage.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"
#include "tools/CCBOwner.h"

using namespace engine;

namespace {

using testsupport::UIDriver;

const int kBattleFrames = 6000;

class CommonPagesTourTest : public testsupport::HomePageTest {
protected:
    CCNode* dialogMember(ConfirmDialog* dialog, const char* name) { return dialog->boundMember(name); }
};

// The veteran account, 40 experience short of level 51.
class VeteranCommonPagesTourTest : public CommonPagesTourTest {
protected:
    VeteranCommonPagesTourTest() { veteran = true; }
};

// The demo player whose guide stands at its first step: the assistant's welcome on the home page.
class GuidedCommonPagesTourTest : public CommonPagesTourTest {
protected:
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_guide_info_id(8);
    }
};

TEST_F(VeteranCommonPagesTourTest, LevelUpPageFollowsTheBattleThatFillsTheLevelAndItsCloseButtonLeaves) {
    CCNode* functions = mainLayer<HomePage>()->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag);
    ASSERT_TRUE(driver.tapOnWindow(static_cast<CCNode*>(functions->getChildren()->objectAtIndex(0))))
        << driver.lastError();
    CCNode* execute = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            execute = driver.findByMember("m_pExecuteBtn");
            auto* item = dynamic_cast<CCMenuItem*>(execute);
            return item && item->isEnabled() && UIDriver::isShown(item);
        },
        "the task page's execute button", 1200))
        << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(execute)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            if (scene() == "battlescene") driver.tapOnWindowAt(CCPoint(320, 480));
            return driver.findByMember("m_pLevelTips") != nullptr;
        },
        "the level-up page", kBattleFrames))
        << driver.lastError();
    EXPECT_EQ(scene(), "leveluppage");
    EXPECT_EQ(DataManager::getInstance()->getRoleInfo().level, 51);
    EXPECT_FALSE(driver.findByMember("m_pLevelTips")->isVisible()) << "the milestone of level 10 lies behind";
    EXPECT_FALSE(LevelUp::isLevelUpPending());
    ASSERT_TRUE(driver.step(20));
    ASSERT_NO_FATAL_FAILURE(shoot("leveluppage.png"));
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pCloseBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return scene() != "leveluppage" && scene() != "battlescene"; },
                                 "the level-up page left"))
        << driver.lastError();
}

// A card of the bag traded for a fragment asks first: the right button keeps the card and sends
// nothing, the left one trades it.
TEST_F(CommonPagesTourTest, ConfirmDialogAnswersWithTheClickedButton) {
    CCNode* jianghu = driver.findByMember("m_pJianghuBtn");
    ASSERT_NE(jianghu, nullptr);
    ASSERT_TRUE(driver.tapOnWindow(jianghu->getParent()->getChildByTag(3))) << driver.lastError();
    PackagePage* bag = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (bag = mainLayer<PackagePage>()) != nullptr; }, "the bag"))
        << driver.lastError();
    BagListTableViewCell* row = nullptr;
    const CardInfo* card = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            for (unsigned i = 0; !row && i < bag->getCardList()->count(); ++i) {
                auto* cell = dynamic_cast<BagListTableViewCell*>(bag->getTableView()->cellAtIndex(i));
                if (cell && cell->getExchangeButton()->isVisible() && cell->getPositionX() == 0.0f) {
                    row = cell;
                    card = static_cast<CardInfo*>(bag->getCardList()->objectAtIndex(i));
                }
            }
            return row != nullptr;
        },
        "a card that can be traded"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    // The row may stand below the list's end: scrolled up to it as a player scrolls.
    ASSERT_TRUE(driver.scrollUntilShown(bag->getTableView(), engine::CCPoint(0, 120), [&]() -> engine::CCNode* {
        return row->getExchangeButton();
    })) << driver.lastError();
    struct Case {
        const char* button;
        size_t trades;
    };
    for (const Case& c : {Case{"m_pRightBtn", 0}, Case{"m_pLeftBtn", 1}}) {
        ASSERT_TRUE(driver.tapOnWindow(row->getExchangeButton())) << driver.lastError();
        ConfirmDialog* dialog = nullptr;
        ASSERT_TRUE(
            driver.stepUntil([&] { return (dialog = findInScene<ConfirmDialog>()) != nullptr; }, "the question"))
            << driver.lastError();
        ASSERT_TRUE(driver.step(15));  // the dialog pops up
        // Percival, four stars, level 1: the fragment of one star more, and the warning of a card
        // below level 10.
        EXPECT_EQ(card->cfg->name, "Percival");
        EXPECT_EQ(UIDriver::labelText(dialogMember(dialog, "m_pMessage")),
                  "Trade this card in for 5-star fragments (knight of Shu)? It is still below level 10.");
        if (c.trades == 0) ASSERT_NO_FATAL_FAILURE(shoot("confirmdialog.png"));
        ASSERT_TRUE(driver.tapOnWindow(dialogMember(dialog, c.button))) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ConfirmDialog>() == nullptr; }, "the dialog closed"))
            << c.button << driver.lastError();
        if (c.trades) EXPECT_TRUE(awaitRequest<brel::C2S_ExchangeFragment>()) << driver.lastError();
        ASSERT_TRUE(driver.step(30));
        EXPECT_EQ(received<brel::C2S_ExchangeFragment>().size(), c.trades) << c.button;
        ASSERT_TRUE(driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "no loading page"));
    }
}

// The assistant speaks on the home page; a click takes the speech away and tells the server, whose
// answer moves the guide on to its pointing step, which takes no click outside its window.
TEST_F(GuidedCommonPagesTourTest, GuideOnTheHomePageSpeaksThenPoints) {
    GuideManager* guide = GuideManager::getInstance();
    const std::string welcome = "Welcome to the realm, knight! Tap to go on.";
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText(welcome) != nullptr; }, "the assistant's welcome"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(30));  // the dialog slides in
    ASSERT_NO_FATAL_FAILURE(shoot("guide_assistant.png"));
    ASSERT_TRUE(driver.tapOnWindowAt(CCPoint(320, 480))) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_Guide>()) << driver.lastError();
    EXPECT_EQ(received<brel::C2S_Guide>().front().guide_info_id(), 8u);

    GuideLayer* layer = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (layer = guide->getGuideLayer()) != nullptr && driver.findByText("Tap here") != nullptr; },
        "the guide's pointer"))
        << driver.lastError();
    EXPECT_EQ(driver.findByText(welcome), nullptr) << "the click took the speech away";
    ASSERT_NO_FATAL_FAILURE(shoot("guide_pointer.png"));
    const int step = guide->getStep();
    ASSERT_TRUE(driver.tapOnWindowAt(CCPoint(320, 700))) << driver.lastError();  // outside the window
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ(guide->getGuideLayer(), layer) << "swallowed: the step stays";
    EXPECT_EQ(guide->getStep(), step);
}

}  // namespace
