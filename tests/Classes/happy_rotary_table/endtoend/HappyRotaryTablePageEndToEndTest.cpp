// The rotary table reached as a player reaches it: from the home page's rotary entry, shown while
// the demo world's window is open. The player reads the cells, switches to the honour table and
// back, spins ten tickets and watches the light land on each awarded cell, and skips a draw.
#include <gtest/gtest.h>

#include "BuyItemPage.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "HappyRotaryTablePage.h"
#include "LoadingPage.h"
#include "HappyTableDialog.h"
#include "HappyTableItemInfoDialog.h"
#include "HomePage.h"
#include "KnightInfo.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "TurnTableAwardText.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/InfoBarText.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "testsupport/WorldRecords.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::UIDriver;

TEST(HappyRotaryTableRulesTest, DrawsTakeTheirTicketsAndSpinsFourRoundsBeforeLanding) {
    struct Case {
        int table;
        int draw;
        unsigned tickets;
    };
    const Case cases[] = {{1, 1, 1}, {1, 2, 10}, {1, 3, 50}, {2, 1, 10}, {2, 2, 100}, {2, 3, 500}};
    for (const Case& c : cases) EXPECT_EQ(c.tickets, HappyRotaryTablePage::ticketsNeeded(c.table, c.draw));
    EXPECT_EQ(40, HappyRotaryTablePage::stepsToLand(8));
    EXPECT_EQ(33, HappyRotaryTablePage::stepsToLand(1));
}

class HappyRotaryTablePageEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        ASSERT_TRUE(testsupport::startAtHomePage(driver, world.clientOptions(home.file("home")))) << driver.lastError();
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }
    template <class Page>
    Page* mainLayer() {
        CCScene* scene = driver.runningScene();
        return scene ? dynamic_cast<Page*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }
    template <class Dialog>
    Dialog* dialog() {
        CCObject* object = nullptr;
        CCARRAY_FOREACH(driver.runningScene()->getChildren(), object) {
            if (auto* found = dynamic_cast<Dialog*>(object)) return found;
        }
        return nullptr;
    }
    size_t count(uint32_t command) {
        size_t n = 0;
        for (const devserver::Frame& frame : world.server().game().received()) n += frame.command == command;
        return n;
    }
    template <class Request>
    Request last(uint32_t command) {
        Request request;
        for (const devserver::Frame& frame : world.server().game().received())
            if (frame.command == command) request.ParseFromString(frame.body);
        return request;
    }
    bool awaitRequest(uint32_t command, size_t n = 1) {
        return driver.stepUntil([&] { return count(command) >= n; }, "request " + std::to_string(command));
    }
    HappyRotaryTablePage* openPage() {
        CCNode* entry = driver.findByMember("m_pHappyTableNode");
        if (!entry || !driver.stepUntil([&] { return entry->isVisible(); }, "the rotary entry")) return nullptr;
        // The entry's button is the only menu item of the group.
        CCNode* button = nullptr;
        CCObject* object = nullptr;
        CCARRAY_FOREACH(entry->getChildren(), object) {
            CCNode* child = static_cast<CCNode*>(object);
            if (child->getChildrenCount() > 0 && dynamic_cast<CCMenuItem*>(child->getChildren()->objectAtIndex(0)))
                button = static_cast<CCNode*>(child->getChildren()->objectAtIndex(0));
        }
        if (!driver.tap(button)) return nullptr;
        if (!driver.stepUntil([&] { return mainLayer<HappyRotaryTablePage>() != nullptr; }, "the rotary page"))
            return nullptr;
        return mainLayer<HappyRotaryTablePage>();
    }
    std::string text(CCNode* label) { return UIDriver::labelText(label); }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(HappyRotaryTablePageEndToEndTest, TheInfoBarShowsTheScoreFromTheHomePageOn) {
    // The rotary table was never opened: the home page's bar reads the score the world keeps.
    const std::string score = std::to_string(world.world().state<brel::S2C_GetTurnTableInfo>().score());
    ASSERT_NE("0", score);
    EXPECT_TRUE(driver.stepUntil([&] { return testsupport::infoBarText(driver, "score") == score; }, "the score"))
        << "the bar shows " << testsupport::infoBarText(driver, "score");
}

TEST_F(HappyRotaryTablePageEndToEndTest, TheTablesShowTheirAwardsAndATenTicketDrawLandsOnEachCell) {
    // The start-up asked for the table's state once already.
    const size_t asked = count(brel::ID_C2S_GetTurnTableInfo);
    HappyRotaryTablePage* page = openPage();
    ASSERT_TRUE(page) << driver.lastError();
    EXPECT_EQ("happy_rotate_page", SceneManager::getInstance()->getCurrentSceneName());
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetTurnTableInfo, asked + 1)) << driver.lastError();
    EXPECT_EQ(1u, last<brel::C2S_GetTurnTableInfo>(brel::ID_C2S_GetTurnTableInfo).type());
    ASSERT_TRUE(driver.stepUntil([&] { return text(page->getCellName(0)) == "Gold x500"; }, "the normal cells"));
    EXPECT_EQ("Candle", text(page->getCellName(7)));
    EXPECT_EQ((std::vector<std::string>{"15", "120", "30"}),
              (std::vector<std::string>{text(page->getTicketLabel()), text(page->getScoreLabel()),
                                        text(page->getPointLabel())}));
    EXPECT_EQ("The normal table: one ticket a spin.", text(page->getDescLabel()));
    EXPECT_GT(page->getRemainTimeLabel()->getRemaining(), 0);
    // Each table's cells, names and words stand clear of one another and of the notices' band.
    testsupport::LayoutCheck layout(driver);
    ASSERT_TRUE(driver.step(5));
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("normal table"))
        ADD_FAILURE() << finding.line();

    // A cell tells its award.
    ASSERT_TRUE(driver.tap(page->getCell(2)));
    ASSERT_TRUE(driver.stepUntil([&] { return dialog<HappyTableItemInfoDialog>() != nullptr; }, "the award's tip"));
    EXPECT_EQ("Healing Potion", text(dialog<HappyTableItemInfoDialog>()->getNameLabel()));
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn")));
    ASSERT_TRUE(driver.stepUntil([&] { return dialog<HappyTableItemInfoDialog>() == nullptr; }, "the tip closed"));

    // The honour table and back.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pHonorArrowBtn")));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetTurnTableInfo, asked + 2)) << driver.lastError();
    EXPECT_EQ(2u, last<brel::C2S_GetTurnTableInfo>(brel::ID_C2S_GetTurnTableInfo).type());
    ASSERT_TRUE(driver.stepUntil([&] { return text(page->getCellName(0)) == "Honour Gold x500"; }, "the honour cells"));
    EXPECT_EQ("The honour table: ten tickets a spin, richer awards.", text(page->getDescLabel()));
    ASSERT_TRUE(driver.step(5));
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("honour table"))
        ADD_FAILURE() << finding.line();
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pNormalArrowBtn")));
    ASSERT_TRUE(driver.stepUntil([&] { return text(page->getCellName(0)) == "Gold x500"; }, "the normal cells again"));

    // Ten tickets: ten awards, one a draw, the light landing on the cells in turn, then the summary.
    const int potions = DataManager::getInstance()->getItemCountByInfoId(5002);
    const uint32_t gold = testsupport::goldOf(testsupport::worldRole(world));
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pRotateBtn1")));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_DrawTurnTableInfo)) << driver.lastError();
    const auto drawn = last<brel::C2S_DrawTurnTableInfo>(brel::ID_C2S_DrawTurnTableInfo);
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 48}),
              (std::vector<uint32_t>{drawn.type(), drawn.draw_type(), drawn.item_id()}));
    ASSERT_TRUE(driver.stepUntil([&] { return page->isSpinning(); }, "the light running"));
    EXPECT_TRUE(page->getPrompt()->isVisible());
    // Each landing tips the award its cell shows, and the summary adds them up, as the bag and the
    // gold do.
    const std::vector<std::string> awards = {
        "You won: Energy Potion*1", "You won:  Gold 500", "You won: Flower*5",    "You won: Healing Potion*1",
        "You won: Candle*1",        "You won:  Gold 100", "You won:  Money 2000", "You won: Stamina Potion*1",
        "You won: Energy Potion*1", "You won:  Gold 500"};
    std::vector<int> landings;
    std::vector<std::string> tips;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            // No award repeats the one before it, and a tip is gone long before its text comes again.
            if (tips.size() < awards.size() && driver.findByText(awards[tips.size()].c_str()))
                tips.push_back(awards[tips.size()]);
            if (page->isSpinning()) return false;
            CCNode* cell = page->getLight()->getParent();
            for (int i = 0; i < HappyRotaryTablePage::kCellCount; ++i)
                if (cell == page->getCell(i) && (landings.empty() || landings.back() != i + 1))
                    landings.push_back(i + 1);
            return dialog<HappyTableDialog>() != nullptr;
        },
        "the summary", 3000))
        << driver.lastError();
    EXPECT_EQ((std::vector<int>{4, 1, 6, 3, 8, 5, 2, 7, 4, 1}), landings);
    EXPECT_EQ(awards, tips);
    EXPECT_EQ(" Money 2000 Gold 1100  Flower*5  Candle*1  Healing Potion*1  Energy Potion*2  Stamina Potion*1  ",
              text(dialog<HappyTableDialog>()->getMessageLabel()));
    EXPECT_EQ(potions + 2, DataManager::getInstance()->getItemCountByInfoId(5002));
    // The world holds what the summary tells, and the player's gold is the world's.
    const out_base::Role role = testsupport::worldRole(world);
    EXPECT_EQ(testsupport::goldOf(role), gold + 1100);
    EXPECT_EQ(DataManager::getInstance()->getRoleInfo().gold, int(testsupport::goldOf(role)));
    EXPECT_FALSE(page->getPrompt()->isVisible());
    ASSERT_TRUE(driver.stepUntil([&] { return text(page->getTicketLabel()) == "5"; }, "5 tickets left"));
    EXPECT_EQ("220", text(page->getScoreLabel()));
    ASSERT_TRUE(driver.saveFrame(testing::TempDir() + "happy_rotate_page.png"));
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn")));
    ASSERT_TRUE(driver.stepUntil([&] { return dialog<HappyTableDialog>() == nullptr; }, "the summary closed"));

    // A single spin, skipped with a tap: the summary at once.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pRotateBtn2")));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_DrawTurnTableInfo, 2)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->isSpinning(); }, "the light running again"));
    driver.tapAt(CCPoint(320, 520));
    ASSERT_TRUE(driver.stepUntil([&] { return dialog<HappyTableDialog>() != nullptr; }, "the summary at once"));
    EXPECT_FALSE(page->isSpinning());
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn")));

    // Fifty tickets are more than the four held: the buy dialog, no request.
    ASSERT_TRUE(driver.stepUntil([&] { return dialog<HappyTableDialog>() == nullptr; }, "closed"));
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pRotateBtn")));
    ASSERT_TRUE(driver.step(10));
    EXPECT_EQ(2u, count(brel::ID_C2S_DrawTurnTableInfo));
    EXPECT_TRUE(driver.findByText("Wheel Ticket") != nullptr);
}

// The award texts in the bundle's words: each word apart from its number, the pieces of one award
// and of a summary apart from each other.
TEST_F(HappyRotaryTablePageEndToEndTest, TheAwardTextsKeepWordsNumbersAndNamesApart) {
    engine::CCArray* knights = DataManager::getInstance()->getKnightArrayAsStored();
    ASSERT_TRUE(knights && knights->count() > 0);
    const KnightInfo* knight = dynamic_cast<KnightInfo*>(knights->objectAtIndex(0));
    ASSERT_TRUE(knight && knight->cfg);
    // The first of the world's items that the player's store holds with its row.
    uint32_t itemId = 0;
    DataManager::Item item;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            for (const out_base::Item& held : world.world().state<brel::S2C_GetItem>().item())
                if ((item = DataManager::getInstance()->findItemById(held.id())) && item->cfg) {
                    itemId = held.id();
                    return true;
                }
            return false;
        },
        "a held item"))
        << driver.lastError();
    TurnTableAwardInfo gold, money, card, items;
    gold.gold = 50;
    money.money = 100;
    card.knight_id = knight->id;
    card.knight_size = 1;
    items.item_id = itemId;
    items.item_size = 2;
    const std::string& name = knight->cfg->name;
    EXPECT_EQ("You won:  Gold 50", formatTurnTableAward(&gold));
    EXPECT_EQ("You won:  Money 100", formatTurnTableAward(&money));
    EXPECT_EQ("You won: " + name, formatTurnTableAward(&card));
    EXPECT_EQ("You won: " + item->cfg->name + "*2", formatTurnTableAward(&items));
    EXPECT_EQ(" Money 100 Gold 50  " + name + "*1  " + item->cfg->name + "*2  ",
              formatTurnTableAwards({money, gold, card, items}));
}

// Clicked on the window: the help button opens the rules with their title and text on the screen,
// and the close button takes them away.
// The refresh deals the other set of awards onto the cells, and the next the first set again.
TEST_F(HappyRotaryTablePageEndToEndTest, TheRefreshDealsTheOtherAwardsAndThenTheFirstAgain) {
    HappyRotaryTablePage* page = openPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return text(page->getCellName(0)) == "Gold x500"; }, "the normal cells"));
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pRefreshBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_RefreshTurnTableInfo)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return text(page->getCellName(0)) == "Gold x800"; }, "the second set"))
        << driver.lastError();
    EXPECT_EQ("Candle x3", text(page->getCellName(7)));
    CCNode* refresh = driver.findByMember("m_pRefreshBtn");
    ASSERT_TRUE(driver.stepUntil([&] { return !LoadingPage::getInstance()->isShown(); }, "the answer shown"));
    ASSERT_TRUE(driver.tapOnWindow(refresh)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_RefreshTurnTableInfo, 2)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return text(page->getCellName(0)) == "Gold x500"; }, "the first set again"))
        << driver.lastError();
}

TEST_F(HappyRotaryTablePageEndToEndTest, TheHelpButtonShowsTheRulesUntilClosed) {
    HappyRotaryTablePage* page = openPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pHelpBtn"))) << driver.lastError();
    CCNode* title = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (title = driver.findByText("Rotary table rules")) != nullptr && UIDriver::isShown(title); },
        "the rules"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    // The title's letters and the rule text are drawn on the panel.
    EXPECT_GT(driver.presentedPixelsOver(title, 0xf0d0a0, 40), 100);
    EXPECT_GT(driver.presentedPixelsOver(title->getParent(), 0xffffff, 30), 1000);
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pCloseBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("Rotary table rules") == nullptr; }, "the rules gone"))
        << driver.lastError();
}

}  // namespace

// Too few tickets for the fifty-ticket draw: the buy dialog for tickets opens, and each of its
// closing buttons takes it away again, clicked on the window.
TEST_F(HappyRotaryTablePageEndToEndTest, TheTicketBuyDialogClosesByItsButtons) {
    HappyRotaryTablePage* page = openPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    for (const char* button : {"m_pCloseBtn", "m_pCancelBtn"}) {
        ASSERT_TRUE(driver.stepUntil([&] { return !LoadingPage::getInstance()->isShown(); }, "no loading page"));
        ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pRotateBtn"))) << driver.lastError();
        BuyItemPage* buy = nullptr;
        ASSERT_TRUE(driver.stepUntil([&] { return (buy = dialog<BuyItemPage>()) != nullptr; }, "the buy dialog"))
            << driver.lastError();
        ASSERT_TRUE(driver.step(20));
        ASSERT_TRUE(driver.tapOnWindow(driver.findByMemberUnder(buy, button))) << button << driver.lastError();
        EXPECT_TRUE(driver.stepUntil([&] { return dialog<BuyItemPage>() == nullptr; }, "the dialog closed"))
            << button << driver.lastError();
    }
}
