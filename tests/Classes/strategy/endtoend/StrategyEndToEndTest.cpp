// The strategy guide reached as a player reaches it: the home page's guide button, the index with
// its topics, the introduction picture and back, the handbook with its tabs, filters, masks and the
// forms of an entry, the strengthening topics with their back button, and a topic leading to its
// list page; the feedback topic's dialog; each topic list with its rows, a go-to button of each
// leading to its screen or refusing below its level, and the back button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HandBookDataManager.h"
#include "HandbookCell.h"
#include "HandbookConfigTable.h"
#include "HandbookPage.h"
#include "CoreTableRecords.h"
#include "SceneManager.h"
#include "ServerNoticeInfo.h"
#include "StrategyConfigTable.h"
#include "ScrollCardInfoDialog.h"
#include "SimpleAudioEngine.h"
#include "StrategyHomePage.h"
#include "StrategyPage.h"
#include "StrategyPageCell.h"
#include "StrategyStrengthenPage.h"
#include "StrategyTopicPages.h"
#include "BaseStrategyListCell.h"
#include "LoadingPage.h"
#include "BugFeedbackDialog.h"
#include "RechargeDialog.h"
#include "UIKit/UIAlertView.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExt.h"

namespace {

using engine::CCNode;
using testsupport::UIDriver;

class StrategyEndToEndTest : public testsupport::HomePageTest {
protected:
    bool awaitScene(const std::string& name) {
        return driver.stepUntil([&] { return scene() == name; }, "the scene " + name);
    }
    template <typename Node>
    Node* onStage() {
        engine::CCScene* running = driver.runningScene();
        engine::CCArray* children = running ? running->getChildren() : nullptr;
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* found = dynamic_cast<Node*>(children->objectAtIndex(i))) return found;
        return nullptr;
    }
    // The first node of this class anywhere in the running scene.
    template <typename Node>
    static Node* below(engine::CCNode* root) {
        if (!root) return nullptr;
        if (auto* found = dynamic_cast<Node*>(root)) return found;
        engine::CCArray* children = root->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (Node* found = below<Node>(static_cast<engine::CCNode*>(children->objectAtIndex(i)))) return found;
        return nullptr;
    }
    // The row of a guide page's list, once the page stands, the list scrolled to it as a player
    // scrolls.
    template <typename Page>
    StrategyPageCell* row(unsigned index) {
        StrategyPageCell* cell = nullptr;
        Page* shown = nullptr;
        const auto find = [&]() -> engine::CCNode* {
            shown = mainLayer<Page>();
            cell = shown ? dynamic_cast<StrategyPageCell*>(shown->getTableView()->cellAtIndex(index)) : nullptr;
            return cell;
        };
        driver.stepUntil([&] { return mainLayer<Page>() != nullptr; }, "the guide page");
        if ((!find() || !UIDriver::insideItsScrollView(cell)) && shown)
            driver.scrollUntilShown(shown->getTableView(), engine::CCPoint(0, 120), find);
        return cell;
    }
    // The strengthening topics as a player comes back to them: the recharge dialog closed, the back
    // button of a topic list, or home through the main menu and the guide button again.
    bool openStrengthenTopics() {
        if (scene() == "strategystrengthenpage") return true;
        if (RechargeDialog* recharge = below<RechargeDialog>(driver.runningScene())) {
            CCNode* close = dynamic_cast<CCNode*>(recharge->boundMember("m_pCloseBtn"));
            if (!driver.tap(close) ||
                !driver.stepUntil([&] { return below<RechargeDialog>(driver.runningScene()) == nullptr; }, "closed"))
                return false;
        }
        if (mainLayer<BaseStrategyPage>()) {
            driver.tapAt(engine::CCPoint(570, 880));
            return awaitScene("strategystrengthenpage");
        }
        if (scene() != "homepage" && !(tapMember("m_pHomeBtn") && awaitScene("homepage"))) return false;
        return driver.tapAt(engine::CCPoint(42, 703)) && awaitScene("strategypage") &&
               driver.tap(row<StrategyPage>(1)) && awaitScene("strategystrengthenpage");
    }
    // The strengthening topic's row of this faction, scrolled into sight up or down the list.
    StrategyPageCell* topicRow(int faction) {
        StrategyStrengthenPage* page = nullptr;
        if (!driver.stepUntil([&] { return (page = mainLayer<StrategyStrengthenPage>()) != nullptr; }, "the topics"))
            return nullptr;
        StrategyPageCell* found = nullptr;
        auto target = [&]() -> CCNode* {
            found = nullptr;
            for (unsigned i = 0; i < page->getTableView()->m_uRowCount && !found; ++i) {
                auto* cell = dynamic_cast<StrategyPageCell*>(page->getTableView()->cellAtIndex(i));
                if (cell && cell->getStrategyCfg()->faction == faction) found = cell;
            }
            return found;
        };
        const bool shown = driver.scrollUntilShown(page->getTableView(), engine::CCPoint(0, 150), target, 8) ||
                           driver.scrollUntilShown(page->getTableView(), engine::CCPoint(0, -150), target, 8);
        return shown ? found : nullptr;
    }
};

TEST_F(StrategyEndToEndTest, TheGuideLeadsToItsIntroductionTheHandbookAndItsTopics) {
    // The home page's guide button at its place in the home page's layout.
    driver.tapAt(engine::CCPoint(42, 703));
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("strategypage"));
    StrategyPageCell* introduction = row<StrategyPage>(0);
    ASSERT_NE(introduction, nullptr) << driver.lastError();
    EXPECT_EQ(mainLayer<StrategyPage>()->getTableView()->m_uRowCount, 4u);
    EXPECT_EQ(UIDriver::labelText(introduction->getDescLabel()), "What the demo realm is about.");
    EXPECT_NE(driver.findByText("Every knight, equipment and skill to collect."), nullptr);
    shoot("strategypage.png");

    ASSERT_TRUE(driver.tap(introduction)) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategyHomepageIntroduce")) << driver.lastError();
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("strategyHomepageIntroduce"));
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<StrategyHomePage>() != nullptr; }, "the introduction"));
    shoot("strategyHomepageIntroduce.png");
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();

    // The handbook: the knights of every faction in id order, four to a row; the held knights are
    // collected (Gawain among them), Galahad, whom the player never had, is not.
    ASSERT_TRUE(driver.tap(row<StrategyPage>(2))) << driver.lastError();
    ASSERT_TRUE(awaitScene("handbookpage")) << driver.lastError();
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("handbookpage"));
    HandbookPage* handbook = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (handbook = mainLayer<HandbookPage>()) != nullptr; }, "the handbook"));
    EXPECT_TRUE(driver.stepUntil([&] { return receivedOne(brel::ID_C2S_GetHandbook); }, "the handbook's request"))
        << driver.lastError();
    EXPECT_EQ(handbook->getTableView()->m_uRowCount, 2u);
    HandbookCell* knights = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            knights = dynamic_cast<HandbookCell*>(handbook->getTableView()->cellAtIndex(0));
            return knights && HandBookDataManager::getInstance()->isCollected(1);
        },
        "the collected knights"))
        << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(knights->getName(0)), "Arthur");
    EXPECT_EQ(UIDriver::labelText(knights->getName(2)), "Gawain");
    // The list is drawn again when the handbook's reply is in: the row on screen is looked up anew.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            knights = dynamic_cast<HandbookCell*>(handbook->getTableView()->cellAtIndex(0));
            return knights && !knights->getMask(0)->isVisible();
        },
        "Arthur unmasked"))
        << driver.lastError();
    EXPECT_FALSE(knights->getMask(2)->isVisible());
    auto* lastRow = dynamic_cast<HandbookCell*>(handbook->getTableView()->cellAtIndex(1));
    ASSERT_NE(lastRow, nullptr);
    EXPECT_EQ(UIDriver::labelText(lastRow->getName(1)), "Galahad");
    EXPECT_TRUE(lastRow->getMask(1)->isVisible());
    EXPECT_FALSE(lastRow->getHead(2)->isVisible());
    shoot("handbookpage.png");

    // The wu filter shows Gawain alone; the equipment tab starts on its whole list again.
    ASSERT_TRUE(driver.tap(handbook->getFilterMenu(0)->getChildByTag(3))) << driver.lastError();
    EXPECT_EQ(handbook->getFilter(), 2);
    EXPECT_EQ(handbook->getTableView()->m_uRowCount, 1u);
    ASSERT_TRUE(driver.tap(handbook->getTabButton(1))) << driver.lastError();
    EXPECT_EQ(handbook->getFilter(), 0);
    // Every tab and filter lists its subtypes in id order; other tabs and filters take the last ones.
    struct Listing {
        int tab, filter;
        std::vector<int> ids;
    };
    const Listing listings[] = {
        {0, 0, {1, 2, 3, 4, 5, 6}}, {0, 1, {1, 4}},   {0, 2, {3}},  {0, 3, {2, 5}}, {0, 4, {6}}, {0, 9, {6}},
        {1, 0, {11, 12, 13}},       {1, 1, {11, 13}}, {2, 0, {21}}, {2, 4, {}},     {7, 0, {21}}};
    for (const Listing& listing : listings) {
        std::vector<int> ids;
        for (const HandbookCfg* entry : HandbookPage::buildList(listing.tab, listing.filter)) ids.push_back(entry->id);
        EXPECT_EQ(ids, listing.ids) << listing.tab << "/" << listing.filter;
    }
    ASSERT_TRUE(driver.tap(handbook->getTabButton(0))) << driver.lastError();
    knights = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] { return (knights = dynamic_cast<HandbookCell*>(handbook->getTableView()->cellAtIndex(0))) != nullptr; },
        "the knights again"));

    // Arthur's information; a tap on his picture shows his second form, the next closes the dialog.
    ASSERT_TRUE(driver.tap(knights->getHead(0))) << driver.lastError();
    ScrollCardInfoDialog* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = onStage<ScrollCardInfoDialog>()) != nullptr; }, "the dialog"));
    EXPECT_EQ(dialog->getCardCfg()->id, 1001);
    // The opening animation (0.4 s) runs its course, back to the scale the layout gives.
    ASSERT_TRUE(driver.step(60)) << "the dialog opened: " << driver.lastError();
    driver.tapAt(dialog->getRootNode()->convertToWorldSpace(engine::CCPoint(165, 659)));
    ASSERT_TRUE(driver.stepUntil([&] { return dialog->getCardCfg()->id == 1007; }, "the second form"));
    shoot("handbook_second_form.png");
    driver.tapAt(dialog->getRootNode()->convertToWorldSpace(engine::CCPoint(165, 659)));
    ASSERT_TRUE(driver.stepUntil([&] { return onStage<ScrollCardInfoDialog>() == nullptr; }, "the dialog closed"));

    // The back button (tag 9) stands in a menu beside the tab menu.
    CCNode* back = nullptr;
    engine::CCArray* menus = handbook->getTabButton(0)->getParent()->getParent()->getChildren();
    for (unsigned i = 0; menus && i < menus->count() && !back; ++i)
        if (auto* menu = dynamic_cast<engine::CCMenu*>(menus->objectAtIndex(i))) back = menu->getChildByTag(9);
    ASSERT_TRUE(driver.tap(back)) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    StrategyPageCell* strengthen = row<StrategyPage>(1);
    ASSERT_NE(strengthen, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(strengthen)) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategystrengthenpage")) << driver.lastError();
    StrategyPageCell* refine = row<StrategyStrengthenPage>(3);
    ASSERT_NE(refine, nullptr) << driver.lastError();
    EXPECT_EQ(mainLayer<StrategyStrengthenPage>()->getTableView()->m_uRowCount, 10u);
    EXPECT_EQ(refine->getStrategyCfg()->faction, 29);
    shoot("strategystrengthenpage.png");

    // The back button returns to the index; the refine-stone topic opens its list page.
    driver.tapAt(engine::CCPoint(570, 880));
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    ASSERT_TRUE(driver.tap(row<StrategyPage>(1))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategystrengthenpage")) << driver.lastError();
    ASSERT_TRUE(driver.tap(row<StrategyStrengthenPage>(3))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategyrefinestonepage")) << driver.lastError();
}

TEST_F(StrategyEndToEndTest, TheFeedbackTopicOpensItsDialogOverTheIndex) {
    driver.tapAt(engine::CCPoint(42, 703));
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    StrategyPageCell* feedback = row<StrategyPage>(3);
    ASSERT_NE(feedback, nullptr) << driver.lastError();
    EXPECT_EQ(feedback->getStrategyCfg()->faction, 4);
    ASSERT_TRUE(driver.tap(feedback)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return below<BugFeedbackDialog>(driver.runningScene()) != nullptr; },
                                 "the feedback dialog"));
    EXPECT_EQ(scene(), "strategypage");
    shoot("strategypage_feedback.png");
}

TEST_F(StrategyEndToEndTest, EachTopicListLeadsWhereItsButtonsSay) {
    driver.tapAt(engine::CCPoint(42, 703));
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    ASSERT_TRUE(driver.tap(row<StrategyPage>(1))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategystrengthenpage")) << driver.lastError();

    // The demo player is at level 12. A row leads to a scene, a dialog or a tip; `tip` empty for none.
    struct Topic {
        int faction;
        const char* scene;
        int group;
        unsigned rows, tapped;
        const char* text;
        const char* leadsTo;
        const char* tip;
    };
    const Topic topics[] = {
        {5, "strategyleveluppage", 3, 2, 1, "Fight the copies of the maps.", "", "20 to open the copies"},
        {6, "strategymoneypage", 4, 2, 1, "Sell and buy in the shop.", "salespage", ""},
        {7, "strategyequippage", 5, 2, 1, "Compound equipment at its highest level.", "", "20 to open compounding"},
        {8, "strategybookpage", 6, 1, 0, "Loot the pages of books.", "lootpage", ""},
        {9, "strategyheropage", 7, 2, 0, "Reincarnate your knights.", "reincarnatepage", ""},
        {10, "strategyadvantacedanpage", 8, 2, 0, "Climb the arena's ranks.", "", "30 to open the arena"},
        {11, "strategybecomestrengthpage", 9, 2, 0, "Meet the famous generals.", "", "25 to meet the famous generals"},
        {12, "strategyrmbpage", 10, 2, 0, "Recharge gold.", "", ""},
        {13, "strategyphysicalpage", 11, 3, 2, "Coming in a later edition.", "", "Not available in this edition"},
        {29, "strategyrefinestonepage", 12, 2, 0, "Back to the home page.", "homepage", ""},
    };
    for (const Topic& topic : topics) {
        SCOPED_TRACE(topic.scene);
        ASSERT_TRUE(openStrengthenTopics()) << driver.lastError();
        ASSERT_TRUE(driver.tap(topicRow(topic.faction))) << driver.lastError();
        ASSERT_TRUE(awaitScene(topic.scene)) << driver.lastError();
        EXPECT_TRUE(SceneManager::getInstance()->isRegistered(topic.scene));
        BaseStrategyPage* list = nullptr;
        ASSERT_TRUE(driver.stepUntil(
            [&] { return (list = mainLayer<BaseStrategyPage>()) != nullptr && list->getGroup() == topic.group; },
            "the list"));
        EXPECT_EQ(list->getTableView()->m_uRowCount, topic.rows);
        BaseStrategyListCell* cell = nullptr;
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                return (cell = dynamic_cast<BaseStrategyListCell*>(list->getTableView()->cellAtIndex(topic.tapped)));
            },
            "the row"));
        EXPECT_EQ(UIDriver::labelText(cell->getDescLabel()), topic.text);
        shoot((std::string(topic.scene) + ".png").c_str());
        ASSERT_TRUE(driver.tap(cell->getGotoButton())) << driver.lastError();
        if (*topic.leadsTo) {
            ASSERT_TRUE(awaitScene(topic.leadsTo)) << driver.lastError();
        } else if (*topic.tip) {
            ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText(topic.tip) != nullptr; }, topic.tip));
            EXPECT_EQ(scene(), topic.scene);
        } else {
            ASSERT_TRUE(driver.stepUntil([&] { return below<RechargeDialog>(driver.runningScene()) != nullptr; },
                                         "the recharge dialog"));
        }
    }
    // The reincarnation topic opened the reincarnate page without a card; back from a list leads to
    // the strengthening topics.
    ASSERT_TRUE(openStrengthenTopics()) << driver.lastError();
    ASSERT_TRUE(driver.tap(topicRow(9))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategyheropage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<BaseStrategyPage>() != nullptr; }, "the list"));
    driver.tapAt(engine::CCPoint(570, 880));
    ASSERT_TRUE(awaitScene("strategystrengthenpage")) << driver.lastError();
}

// The physical-strength topic's activities and energy rows open the activity hub without naming
// its tab: the hub shows the strip that lists the chosen entry (the welfare activities), its
// captions in yellow in sight, never an empty strip.
TEST_F(StrategyEndToEndTest, TheActivityRowsOpenTheHubWithItsStripInSight) {
    driver.tapAt(engine::CCPoint(42, 703));
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    ASSERT_TRUE(driver.tap(row<StrategyPage>(1))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategystrengthenpage")) << driver.lastError();
    for (unsigned tapped : {0u, 1u}) {
        SCOPED_TRACE(tapped);
        ASSERT_TRUE(openStrengthenTopics()) << driver.lastError();
        ASSERT_TRUE(driver.tap(topicRow(13))) << driver.lastError();
        ASSERT_TRUE(awaitScene("strategyphysicalpage")) << driver.lastError();
        BaseStrategyListCell* cell = nullptr;
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                BaseStrategyPage* list = mainLayer<BaseStrategyPage>();
                return list && (cell = dynamic_cast<BaseStrategyListCell*>(list->getTableView()->cellAtIndex(tapped)));
            },
            "the row"));
        ASSERT_TRUE(driver.tapOnWindow(cell->getGotoButton())) << driver.lastError();
        ASSERT_TRUE(awaitScene("activitypage")) << driver.lastError();
        // The hub's list, then the chosen page's picture: each is waited for under the loading page.
        for (const char* awaited : {"the hub's list", "the page's picture"}) {
            ASSERT_TRUE(driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, awaited, 1200))
                << driver.lastError();
            ASSERT_TRUE(driver.step(10));
            testsupport::finishImageLoads(engine::CCDirector::sharedDirector());
        }
        EXPECT_GT(driver.presentedPixelsOver(driver.findByMember("m_pTableMenuNode"), 0xffff00, 40), 200);
        ASSERT_TRUE(tapMember("m_pHomeBtn") && awaitScene("homepage")) << driver.lastError();
    }
}

}  // namespace

namespace {

// Clicked on the window: the guide's first two entries, the introduction picture that a click
// takes away and the strengthening topics with their rows.
TEST_F(StrategyEndToEndTest, TheFirstEntriesClickedOnTheWindowShowTheirPagesAndLeadBack) {
    ASSERT_TRUE(driver.tapOnWindowAt(engine::CCPoint(42, 703))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    StrategyPageCell* introduction = row<StrategyPage>(0);
    ASSERT_NE(introduction, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(driver.tapOnWindow(introduction)) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategyHomepageIntroduce")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<StrategyHomePage>() != nullptr; }, "the introduction"));
    engine::CCSprite* picture = mainLayer<StrategyHomePage>()->getPicture();
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::isShown(picture); }, "the picture")) << driver.lastError();
    // The picture is on the screen: most of the window in its colour.
    EXPECT_GT(driver.presentedPixelsOver(picture, 0x283050, 8), 300000);
    shoot("strategy_introduction_window.png");
    ASSERT_TRUE(driver.tapOnWindowAt(engine::CCPoint(320, 480))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();

    StrategyPageCell* strengthen = row<StrategyPage>(1);
    ASSERT_NE(strengthen, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(driver.tapOnWindow(strengthen)) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategystrengthenpage")) << driver.lastError();
    StrategyPageCell* first = row<StrategyStrengthenPage>(0);
    ASSERT_NE(first, nullptr) << driver.lastError();
    EXPECT_TRUE(UIDriver::isShown(first));
    // The topic's picture fills its row once its image is loaded, off the main thread.
    EXPECT_TRUE(driver.stepUntil([&] { return driver.presentedPixelsOver(first, 0x3a5060, 8) > 30000; },
                                 "the topic's picture over its row"))
        << driver.lastError();
    shoot("strategy_strengthen_window.png");
}

// The server's notices pass along a band across the top of every page, over whatever stands
// there: the index's first topic stood under it (its list reached up to the title) while the
// strengthening topics' list began below it.
TEST_F(StrategyEndToEndTest, TheNoticeBannerPassesAboveTheGuidesLists) {
    const auto bandBottom = [&] {
        const engine::CCSize size = driver.runningScene()->getContentSize();
        return size.height * 4 / 5 - ServerNoticeInfo::getInstance()->getContentSize().height / 2;
    };
    const auto listTop = [](engine::extension::CCTableView* list) {
        return list->convertToWorldSpace(engine::CCPoint(0, list->getViewSize().height)).y;
    };
    driver.tapAt(engine::CCPoint(42, 703));
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    ASSERT_NE(row<StrategyPage>(0), nullptr) << driver.lastError();
    EXPECT_LE(listTop(mainLayer<StrategyPage>()->getTableView()), bandBottom());

    ASSERT_TRUE(driver.tap(row<StrategyPage>(1))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategystrengthenpage")) << driver.lastError();
    ASSERT_NE(row<StrategyStrengthenPage>(0), nullptr) << driver.lastError();
    EXPECT_LE(listTop(mainLayer<StrategyStrengthenPage>()->getTableView()), bandBottom());
}

TEST_F(StrategyEndToEndTest, TheIndexComesBackScrolledWhereItWasLeft) {
    driver.tapAt(engine::CCPoint(42, 703));
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    // Scrolled down to the last topic, which the list at its top leaves out of sight.
    ASSERT_NE(row<StrategyPage>(3), nullptr) << driver.lastError();
    const auto placeOf = [&](unsigned index) -> CCNode* {
        StrategyPage* page = mainLayer<StrategyPage>();
        return page ? page->getTableView()->cellAtIndex(index) : nullptr;
    };
    const auto inSight = [&](unsigned index) {
        CCNode* cell = placeOf(index);
        return cell && UIDriver::isShown(cell) && UIDriver::insideItsScrollView(cell);
    };
    ASSERT_TRUE(inSight(3));
    const float offset = mainLayer<StrategyPage>()->getTableView()->getContentOffset().y;

    // A topic's page and its back button: the index as it was left, with no stroke of the mouse.
    ASSERT_TRUE(driver.tap(row<StrategyPage>(2))) << driver.lastError();
    ASSERT_TRUE(awaitScene("handbookpage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<HandbookPage>() != nullptr; }, "the handbook"));
    ASSERT_TRUE(driver.tapAt(engine::CCPoint(570, 890))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return inSight(3); }, "the last topic in sight")) << driver.lastError();
    EXPECT_FLOAT_EQ(mainLayer<StrategyPage>()->getTableView()->getContentOffset().y, offset);
    shoot("strategypage_back.png");
    // The rows there take the player's taps: the handbook again.
    ASSERT_TRUE(driver.tap(placeOf(2))) << driver.lastError();
    ASSERT_TRUE(awaitScene("handbookpage")) << driver.lastError();

    // Opened anew from the home page, the index starts at its first topic.
    ASSERT_TRUE(tapMember("m_pHomeBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("homepage")) << driver.lastError();
    driver.tapAt(engine::CCPoint(42, 703));
    ASSERT_TRUE(awaitScene("strategypage")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return inSight(0) && !inSight(3); }, "the first topic in sight"))
        << driver.lastError();
}

}  // namespace
