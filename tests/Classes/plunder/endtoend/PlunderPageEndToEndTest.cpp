// The plunder page reached as a player reaches it: from the main menu's battle button, against
// the demo world. The proposed targets list with their stakes, a raid is previewed, fought and
// offered again, the enemy tab and the search ask their lists, and the shield dialog uses a seal.
#include "BattleAnimationPage.h"
#include "BattleResultDialog.h"
#include "FreewarDialog.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GUI/CCEditBox/CCEditBoxImpl.h"
#include "LoadingPage.h"
#include "Plunder.h"
#include "PlunderRoleCell.h"
#include "PreviewResult.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "testsupport/HomePageRoadTest.h"
#include "testsupport/InfoBarText.h"
#include "testsupport/LayoutCheck.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"
#include "tools/NodeClipping.h"
#include "tools/CCTimerLabelTTF.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;
using testsupport::UIDriver;

const int kBattleFrames = 3000;

class PlunderPageEndToEndTest : public testsupport::HomePageRoadTest {
protected:
    Plunder* openPlunder() {
        if (!driver.tap(driver.findByMember("m_pBattleBtn"))) return nullptr;
        if (!driver.stepUntil([&] { return mainLayer<Plunder>() != nullptr; }, "the plunder page")) return nullptr;
        return mainLayer<Plunder>();
    }
    // Steps until the list holds this many rows (the refresh row included), their slide-in over.
    bool awaitRows(Plunder* page, unsigned rows) {
        return driver.stepUntil([&] { return page->getRows()->count() == rows; }, std::to_string(rows) + " rows") &&
               driver.step(20);
    }
    PlunderRoleCell* row(Plunder* page, unsigned index) {
        return dynamic_cast<PlunderRoleCell*>(page->getRows()->objectAtIndex(index));
    }
    CCNode* member(CCDialog* dialog, const char* name) { return driver.findByMemberUnder(dialog, name); }
    std::string text(CCDialog* dialog, const char* name) { return UIDriver::labelText(member(dialog, name)); }
    PreviewResult* awaitPreview() {
        driver.stepUntil([&] { return shown<PreviewResult>() != nullptr; }, "the preview");
        return shown<PreviewResult>();
    }
    CCMenuItem* tab(Plunder* page, int tag) {
        CCNode* menu = page->getRootNode()->getChildByTag(1);
        return menu ? dynamic_cast<CCMenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }
    CCNode* searchButton() { return driver.findByTagPath({1, 100, 9, 1}); }
    // The level a target's row shows ("LV 11"), or -1.
    static int levelShown(CCNode* node) {
        const std::string shown = UIDriver::labelText(node);
        if (shown.rfind("LV ", 0) == 0) return std::atoi(shown.c_str() + 3);
        engine::CCArray* children = node->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (const int level = levelShown(static_cast<CCNode*>(children->objectAtIndex(i))); level >= 0)
                return level;
        return -1;
    }
    CCNode* useButton(CCDialog* dialog) {
        CCNode* menu = dialog->getRootNode()->getChildByTag(9);
        return menu ? menu->getChildByTag(1) : nullptr;
    }
};

TEST_F(PlunderPageEndToEndTest, ARaidIsPreviewedFoughtAndOfferedAgain) {
    Plunder* page = openPlunder();
    ASSERT_TRUE(page) << driver.lastError();
    EXPECT_EQ("plunderpage", scene());
    EXPECT_EQ("Targets LV11-LV20", label("m_pLabelLevelRange"));
    // The range reads on one line, clear of the shield button.
    CCNode* range = driver.findByMember("m_pLabelLevelRange");
    CCNode* shield = driver.findByMember("m_pFreewarBtn");
    ASSERT_TRUE(range && shield);
    EXPECT_LT(range->getContentSize().height, 2 * 18.0f);
    EXPECT_FALSE(
        nodeWorldRect(range, range->getContentSize()).intersectsRect(nodeWorldRect(shield, shield->getContentSize())));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetRemainingDuration)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetChallengeRole)) << driver.lastError();
    const brel::C2S_GetChallengeRole asked = received<brel::C2S_GetChallengeRole>(brel::ID_C2S_GetChallengeRole)[0];
    EXPECT_EQ(0u, asked.begin_index());
    EXPECT_EQ(10u, asked.end_index());
    ASSERT_TRUE(awaitRows(page, 4)) << driver.lastError();
    EXPECT_EQ(Plunder::kRefreshRowTag, static_cast<CCNode*>(page->getRows()->lastObject())->getTag());

    // Every target offered stands in the range the page names.
    for (unsigned i = 0; i + 1 < page->getRows()->count(); ++i) {
        ASSERT_TRUE(row(page, i)) << i;
        const int level = levelShown(row(page, i));
        EXPECT_TRUE(level >= 11 && level <= 20) << UIDriver::labelText(row(page, i)->getNameLabel()) << ": " << level;
    }
    PlunderRoleCell* hale = row(page, 0);
    ASSERT_TRUE(hale);
    EXPECT_EQ("Hale", UIDriver::labelText(hale->getNameLabel()));
    EXPECT_EQ(10011, hale->getPlunderButton()->getTag());
    // Level 12 with no shield running: the offer shows, the running mark does not.
    EXPECT_TRUE(driver.findByMember("m_pFreewarBtn")->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pFreewarStateBtn")->isVisible());
    // The information bar stands at the window's top edge, as on every page, with no strip above it.
    ASSERT_NE(testsupport::infoBar(driver), nullptr);
    EXPECT_NEAR(driver.pixelRectOnWindow(testsupport::infoBar(driver)).getMinY(), 0, 1);
    ASSERT_TRUE(driver.saveFrame(home.file("shots/plunderpage.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/plunderpage.png")));

    ASSERT_TRUE(driver.tap(hale->getPlunderButton())) << driver.lastError();
    PreviewResult* preview = awaitPreview();
    ASSERT_TRUE(preview) << driver.lastError();
    EXPECT_EQ("Aldric", text(preview, "m_pLabelAttacker"));
    EXPECT_EQ("Hale", text(preview, "m_pLabelDefence"));
    EXPECT_EQ("+25", text(preview, "m_pLabelWinExp"));
    EXPECT_EQ("+500", text(preview, "m_pLabelWinMoney"));
    EXPECT_EQ("+3", text(preview, "m_pLabelLoseExp"));
    EXPECT_EQ("-60", text(preview, "m_pLabelLoseMoney"));
    EXPECT_EQ("Win to take a share of their money and experience.", text(preview, "m_pLabelDesc"));
    // The two columns of stakes say what they count: a head over each, in the stakes' column.
    for (const auto& [head, stake] : {std::pair<const char*, const char*>{"Exp", "m_pLabelWinExp"},
                                      std::pair<const char*, const char*>{"Money", "m_pLabelWinMoney"}}) {
        CCNode* headLabel = nullptr;
        std::vector<CCNode*> pending{preview};
        for (size_t i = 0; i < pending.size() && !headLabel; ++i) {
            if (UIDriver::labelText(pending[i]) == head) headLabel = pending[i];
            for (unsigned c = 0; c < pending[i]->getChildrenCount(); ++c)
                pending.push_back(static_cast<CCNode*>(pending[i]->getChildren()->objectAtIndex(c)));
        }
        ASSERT_NE(headLabel, nullptr) << head;
        const engine::CCRect headBox = driver.pixelRectOnWindow(headLabel);
        const engine::CCRect stakeBox = driver.pixelRectOnWindow(member(preview, stake));
        EXPECT_EQ(headBox.getMinX(), stakeBox.getMinX()) << head;
        EXPECT_LT(headBox.getMaxY(), stakeBox.getMinY()) << head << " stands above its column";
    }
    EXPECT_TRUE(member(preview, "m_pPlunderBtn")->isVisible());
    EXPECT_FALSE(member(preview, "m_pLootBtn")->isVisible());
    ASSERT_TRUE(driver.step(10));
    ASSERT_TRUE(driver.saveFrame(home.file("shots/plunder_preview.png"))) << driver.lastError();

    ASSERT_TRUE(driver.tap(member(preview, "m_pPlunderBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_Challenge)) << driver.lastError();
    EXPECT_EQ(10011u, received<brel::C2S_Challenge>(brel::ID_C2S_Challenge)[0].role_id());
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlescene"; }, "the battle", 900)) << driver.lastError();
    BattleAnimationPage* battle = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            battle = mainLayer<BattleAnimationPage>();
            return battle && battle->getClickToContinue()->isVisible();
        },
        "the outcome", kBattleFrames))
        << driver.lastError();
    EXPECT_EQ("Hale", label("m_pOpponentName"));
    driver.tapAt(CCPoint(320, 480));
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "plunderpage" && shown<BattleResultDialog>(); },
                                 "the result dialog on the plunder page"))
        << driver.lastError();
    BattleResultDialog* result = shown<BattleResultDialog>();
    CCNode* again = dynamic_cast<CCNode*>(result->boundMember("onAgain"));
    ASSERT_TRUE(again && again->isVisible());
    ASSERT_TRUE(driver.tap(again)) << driver.lastError();
    // The preview opens again for the opponent the battle reply named.
    preview = awaitPreview();
    ASSERT_TRUE(preview) << driver.lastError();
    EXPECT_EQ("Hale", text(preview, "m_pLabelDefence"));
    ASSERT_TRUE(driver.tap(member(preview, "m_pPlunderBtn"))) << driver.lastError();
    EXPECT_TRUE(awaitRequest(brel::ID_C2S_Challenge, 2)) << driver.lastError();
}

TEST_F(PlunderPageEndToEndTest, TheTabsTheSearchAndTheShieldAskTheServer) {
    Plunder* page = openPlunder();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, 4)) << driver.lastError();

    EXPECT_TRUE(tab(page, Plunder::kChallengeTab)->isSelected());
    EXPECT_FALSE(tab(page, Plunder::kEnemyTab)->isSelected());
    ASSERT_TRUE(driver.tap(tab(page, Plunder::kEnemyTab))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetEnemyRole)) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, 3)) << driver.lastError();
    EXPECT_EQ("Brennan", UIDriver::labelText(row(page, 0)->getNameLabel()));
    EXPECT_EQ(Plunder::kEnemyTab, page->getCurrentTab());
    // The tapped tab keeps its highlight, and the other loses it.
    EXPECT_TRUE(tab(page, Plunder::kEnemyTab)->isSelected());
    EXPECT_FALSE(tab(page, Plunder::kChallengeTab)->isSelected());

    // An empty search asks nothing.
    ASSERT_TRUE(driver.tap(searchButton()));
    EXPECT_TRUE(tipShown("Type a player's name first.")) << driver.lastError();
    EXPECT_EQ(0u, requests(brel::ID_C2S_SearchChallengeRole));
    ASSERT_TRUE(driver.typeIntoBox(page->getEditBox(), "Jory")) << driver.lastError();
    ASSERT_TRUE(driver.tap(searchButton()));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_SearchChallengeRole)) << driver.lastError();
    EXPECT_EQ("Jory", received<brel::C2S_SearchChallengeRole>(brel::ID_C2S_SearchChallengeRole)[0].name());
    ASSERT_TRUE(driver.stepUntil(
        [&] { return page->getRows()->count() == 2 && UIDriver::labelText(row(page, 0)->getNameLabel()) == "Jory"; },
        "the one player found"))
        << driver.lastError();
    // The refresh row then asks the proposed list, whatever tab was current, and the proposed
    // list's tab is the one highlighted.
    EXPECT_EQ(Plunder::kChallengeTab, page->getRefreshItem()->getTag());
    EXPECT_TRUE(tab(page, Plunder::kChallengeTab)->isSelected());
    EXPECT_FALSE(tab(page, Plunder::kEnemyTab)->isSelected());

    // The shield offer opens the dialog of the held seal; using it starts the count-down.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pFreewarBtn"))) << driver.lastError();
    FreewarDialog* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = shown<FreewarDialog>()) != nullptr; }, "the shield dialog"))
        << driver.lastError();
    EXPECT_EQ("Peace Seal", text(dialog, "m_pLabelItemName"));
    EXPECT_EQ("01:30:00", text(dialog, "m_pLabelFreewarTime"));
    EXPECT_EQ("Protects you from plunder and loot for 1 h.", text(dialog, "m_pLabelDesc"));
    EXPECT_EQ("2", text(dialog, "m_pLabelItemNum"));
    ASSERT_TRUE(driver.step(10));
    ASSERT_TRUE(driver.saveFrame(home.file("shots/freewar_dialog.png"))) << driver.lastError();
    ASSERT_TRUE(driver.tap(useButton(dialog))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_UseItem)) << driver.lastError();
    EXPECT_EQ(45u, received<brel::C2S_UseItem>(brel::ID_C2S_UseItem)[0].item_id());
    CCTimerLabelTTF* timer = dynamic_cast<CCTimerLabelTTF*>(driver.findByMember("m_pLabelTimer"));
    ASSERT_TRUE(driver.stepUntil([&] { return timer->isVisible(); }, "the shield count-down")) << driver.lastError();
    EXPECT_GT(timer->getRemaining(), 5390);
    EXPECT_FALSE(driver.findByMember("m_pFreewarBtn")->isVisible());
    EXPECT_TRUE(driver.findByMember("m_pFreewarStateBtn")->isVisible());
    // The world keeps the shield: home and back, the page asks for the durations again, and they
    // tell it still running.
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "home")) << driver.lastError();
    const size_t asked = requests(brel::ID_C2S_GetRemainingDuration);
    page = openPlunder();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetRemainingDuration, asked + 1)) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, 4)) << driver.lastError();
    timer = dynamic_cast<CCTimerLabelTTF*>(driver.findByMember("m_pLabelTimer"));
    ASSERT_TRUE(driver.stepUntil([&] { return timer->isVisible(); }, "the shield count-down again"))
        << driver.lastError();
    EXPECT_GT(timer->getRemaining(), 5380);
    EXPECT_FALSE(driver.findByMember("m_pFreewarBtn")->isVisible());
    EXPECT_TRUE(driver.findByMember("m_pFreewarStateBtn")->isVisible());
    // The running shield's button stands clear of the search and the other controls.
    testsupport::LayoutCheck layout(driver);
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("plunder"))
        if (finding.nodes.find("m_pFreewarStateBtn") != std::string::npos) ADD_FAILURE() << finding.line();
}

// Clicked on the window over the middle of each of its buttons, the main menu at the foot of the
// plunder page leads to its scenes.
TEST_F(PlunderPageEndToEndTest, TheMainMenuTakesClicksOverItsWholeButtons) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c :
         {Case{"m_pHomeBtn", "homepage"}, Case{"m_pLineupBtn", "lineuppage"}, Case{"m_pJianghuBtn", "taskscene"}}) {
        ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pBattleBtn"))) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<Plunder>() != nullptr; }, "the plunder page"))
            << driver.lastError();
        ASSERT_TRUE(awaitRows(mainLayer<Plunder>(), 4)) << driver.lastError();
        ASSERT_TRUE(driver.tapOnWindow(driver.findByMember(c.button))) << driver.lastError();
        EXPECT_TRUE(driver.stepUntil([&] { return scene() == c.scene; }, c.scene)) << driver.lastError();
    }
}

}  // namespace

// Once the proposed list is in, the waiting indicator is gone and the page takes clicks: the
// search box takes the keyboard and the main menu's home button leads home, also when the list
// came back to a page entered again from another scene.
TEST_F(PlunderPageEndToEndTest, OnceTheListIsInTheWaitingIndicatorLeavesThePageToThePlayer) {
    // The home page's battle picture, then the main menu's battle button.
    for (int entry = 0; entry < 2; ++entry) {
        ASSERT_TRUE(entry == 0 ? driver.tapOnWindowAt(CCPoint(302, 600))
                               : driver.tapOnWindow(driver.findByMember("m_pBattleBtn")))
            << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<Plunder>() != nullptr; }, "the plunder page"))
            << driver.lastError();
        Plunder* page = mainLayer<Plunder>();
        // A click while the list is still asked for goes to the waiting indicator (the server's reply
        // may already be in: it answers on its own thread).
        ASSERT_TRUE(driver.step(8));
        if (LoadingPage::getInstance()->isShown()) {
            ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
            EXPECT_EQ("plunderpage", scene());
        }
        ASSERT_TRUE(awaitRows(page, 4)) << driver.lastError();
        ASSERT_TRUE(driver.step(60));
        EXPECT_EQ(nullptr, LoadingPage::getInstance()->getParent()) << "entry " << entry;
        ASSERT_TRUE(driver.tapOnWindow(page->getEditBox())) << driver.lastError();
        EXPECT_TRUE(page->getEditBox()->getImpl()->isEditing()) << "entry " << entry;
        ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
        ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "home")) << driver.lastError();
    }
}

namespace {

// After a tab switch the first click goes to the page as soon as no request is under way: at once
// while the proposed list waits its turn to be asked for, and once the enemies' list, asked for at
// once, is shown. The search box takes the click and the typing, and the list comes in with the
// typed text left in the box and no waiting indicator left over.
TEST_F(PlunderPageEndToEndTest, TheFirstClickAfterATabSwitchReachesThePage) {
    Plunder* page = openPlunder();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, 4)) << driver.lastError();
    const struct {
        int tab;
        unsigned rows;
        bool clickOnceShown;
        const char* typed;
    } switches[] = {{Plunder::kEnemyTab, 3, true, "Bre"}, {Plunder::kChallengeTab, 4, false, "Jor"}};
    for (const auto& to : switches) {
        SCOPED_TRACE(to.tab);
        auto listShown = [&] { return page->getRows()->count() == to.rows; };
        ASSERT_TRUE(driver.tapOnWindow(tab(page, to.tab))) << driver.lastError();
        if (to.clickOnceShown) ASSERT_TRUE(driver.stepUntil(listShown, "the tab's list")) << driver.lastError();
        ASSERT_TRUE(driver.tapOnWindow(page->getEditBox())) << driver.lastError();
        ASSERT_TRUE(page->getEditBox()->getImpl()->isEditing()) << "the click reached the search box";
        ASSERT_TRUE(driver.clearFocusedField() && driver.typeOnWindow(to.typed)) << driver.lastError();
        ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
        EXPECT_EQ(std::string(page->getEditBox()->getText()), to.typed);
        ASSERT_TRUE(driver.stepUntil(listShown, "the tab's list")) << driver.lastError();
        EXPECT_FALSE(LoadingPage::getInstance()->isShown()) << "the reply is shown";
        EXPECT_EQ(std::string(page->getEditBox()->getText()), to.typed);
    }
}

}  // namespace
