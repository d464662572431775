// The beauty page reached as a player reaches it: from the home page's beauty entry, against the
// demo world. The player plays with Lady Rose, levels her up, turns the pages with the arrows,
// wins Lady Lily's love, opens Lady Jade the other way, reads the rules and the ranking.
#include <gtest/gtest.h>

#include "BeautyCell.h"
#include "BeautyDataManager.h"
#include "BeautyInfoPage.h"
#include "BeautyPage.h"
#include "BeautyRankItem.h"
#include "BeautyRankPage.h"
#include "BeautyRuleDialog.h"
#include "BeautyTableView.h"
#include "ConfirmDialog.h"
#include "FirstChargeDialog.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "HomePage.h"
#include "LoadingPage.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "TipsNum.h"
#include "UseItemDialog.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"
#include "testsupport/UIDriver.h"
#include "tools/CCTableViewExt.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::UIDriver;

// The first menu under the node, depth first.
CCMenu* menuUnder(CCNode* node) {
    if (auto* menu = dynamic_cast<CCMenu*>(node)) return menu;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(node->getChildren(), child) {
        if (CCMenu* menu = menuUnder(static_cast<CCNode*>(child))) return menu;
    }
    return nullptr;
}

class BeautyPageEndToEndTest : public ::testing::Test {
protected:
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }
    // The home page of the demo player, at the level given, the world prepared as asked.
    bool enterHome(uint32_t level, const std::function<void(devserver::World&)>& prepare = {}) {
        if (!world.start()) return false;
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(level);
        if (prepare) prepare(world.world());
        ClientOptions options = world.clientOptions(home.file("home"));
        if (!bundle.empty()) options.bundle = bundle;
        return testsupport::startAtHomePage(driver, options);
    }
    template <class Page>
    Page* mainLayer() {
        CCScene* scene = driver.runningScene();
        return scene ? dynamic_cast<Page*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }
    // The beauty entry among the home page's big buttons.
    CCMenuItem* beautyEntry() {
        HomePage* page = mainLayer<HomePage>();
        CCNode* menu = page ? page->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag) : nullptr;
        return menu ? dynamic_cast<CCMenuItem*>(menu->getChildByTag(HomePage::kBloodBattleButtonTag)) : nullptr;
    }
    BeautyPage* openBeautyPage() {
        if (!driver.tap(beautyEntry())) return nullptr;
        if (!driver.stepUntil([&] { return mainLayer<BeautyPage>() != nullptr; }, "the beauty page")) return nullptr;
        BeautyPage* page = mainLayer<BeautyPage>();
        if (!driver.stepUntil([&] { return page->getTableView()->m_uRowCount == 8; }, "the eight beauties"))
            return nullptr;
        return page;
    }
    // The ranking dialog the page's Rank button opens, once it lists the five ranked players.
    BeautyRankPage* openRanking() {
        if (!driver.tapOnWindow(driver.findByMember("m_pRankBtn"))) return nullptr;
        BeautyRankPage* ranking = nullptr;
        driver.stepUntil(
            [&] {
                CCNode* list = driver.findByMember("m_pTableViewExt");
                ranking = list ? dynamic_cast<BeautyRankPage*>(list->getParent()->getParent()) : nullptr;
                return ranking && ranking->getTableView()->m_uRowCount == 5;
            },
            "the five ranked players");
        return ranking && ranking->getTableView()->m_uRowCount == 5 ? ranking : nullptr;
    }
    BeautyCell* cell(BeautyPage* page, unsigned index) {
        return dynamic_cast<BeautyCell*>(page->getTableView()->cellAtIndex(index));
    }
    // The index-th button of the first menu under the node.
    static CCMenuItem* buttonUnder(CCNode* node, unsigned index) {
        CCObject* object = nullptr;
        CCARRAY_FOREACH(node->getChildren(), object) {
            if (auto* menu = dynamic_cast<CCMenu*>(object))
                return index < menu->getChildrenCount()
                           ? dynamic_cast<CCMenuItem*>(menu->getChildren()->objectAtIndex(index))
                           : nullptr;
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
    bool awaitLabel(CCNode* label, const std::string& text) {
        return driver.stepUntil([&] { return UIDriver::labelText(label) == text; }, "the label \"" + text + "\"");
    }
    bool tipShown(const std::string& text) {
        return driver.stepUntil([&] { return driver.findByText(text) != nullptr; }, "the tip \"" + text + "\"");
    }
    // Turns the page with an arrow and waits out the arrows' half-second lock.
    bool turn(BeautyPage* page, CCMenuItem* arrow, int expected) {
        return driver.tap(arrow) && driver.stepUntil(
                                        [&] {
                                            return page->getCurrentPage() == expected && arrow->isEnabled() &&
                                                   page->getTableView()->getPage() == expected - 1;
                                        },
                                        "page " + std::to_string(expected));
    }
    // A dialog of that class among the parent's children.
    template <class Dialog>
    static Dialog* findChild(CCNode* parent) {
        CCObject* object = nullptr;
        CCARRAY_FOREACH(parent ? parent->getChildren() : nullptr, object) {
            if (auto* dialog = dynamic_cast<Dialog*>(object)) return dialog;
        }
        return nullptr;
    }
    // A dialog of that class shown on the running scene itself.
    template <class Dialog>
    Dialog* findOnScene() {
        return findChild<Dialog>(driver.runningScene());
    }
    FirstChargeDialog* findFirstCharge() { return findOnScene<FirstChargeDialog>(); }
    // The confirm dialog's OK button: the leftmost of its buttons.
    CCMenuItem* confirmButton() {
        CCObject* object = nullptr;
        CCARRAY_FOREACH(driver.runningScene()->getChildren(), object) {
            if (auto* dialog = dynamic_cast<ConfirmDialog*>(object)) return leftmostItem(dialog);
        }
        return nullptr;
    }
    static CCMenuItem* leftmostItem(CCNode* node) {
        CCMenuItem* found = dynamic_cast<CCMenuItem*>(node);
        CCObject* object = nullptr;
        CCARRAY_FOREACH(node->getChildren(), object) {
            CCMenuItem* item = leftmostItem(static_cast<CCNode*>(object));
            if (item && (!found || item->getPositionX() < found->getPositionX())) found = item;
        }
        return found;
    }
    std::string badge(TipsNum* tips) { return tips->isVisible() ? UIDriver::labelText(tips->getNumLabel()) : "hidden"; }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
    // The bundle the client runs; the demo bundle when empty.
    std::string bundle;
};

// With every play made, the play button offers the extra-plays item; a beauty loved before asks
// for a love letter with the next candle. Each dialog's use button sends its request.
TEST_F(BeautyPageEndToEndTest, UsedUpPlaysAndAFurtherLoveAskForTheirItems) {
    ASSERT_TRUE(enterHome(12, [](devserver::World& state) {
        brel::S2C_GetBeautyList& beauties = state.state<brel::S2C_GetBeautyList>();
        beauties.set_play_num(100);
        beauties.mutable_beautylist(1)->set_love_num(1);
        brel::S2C_GetItem& items = state.state<brel::S2C_GetItem>();
        for (const auto& [id, infoId] : {std::pair<uint32_t, uint32_t>{60, 3007}, {61, 3008}}) {
            out_base::Item* item = items.add_item();
            item->set_id(id);
            item->set_stack_size(1);
            item->set_item_info_id(infoId);
        }
    })) << driver.lastError();
    BeautyPage* page = openBeautyPage();
    ASSERT_TRUE(page) << driver.lastError();
    const auto useItemDialog = [&](int itemInfoId) {
        return driver.stepUntil(
            [&] {
                UseItemDialog* dialog = findOnScene<UseItemDialog>();
                return dialog && dialog->getItemInfoId() == itemInfoId;
            },
            "the use-item dialog for item " + std::to_string(itemInfoId));
    };

    // Lady Lily, loved once: the candle wants the love letter too.
    ASSERT_TRUE(turn(page, page->getRightButton(), 2)) << driver.lastError();
    ASSERT_TRUE(turn(page, page->getRightButton(), 3)) << driver.lastError();
    ASSERT_TRUE(cell(page, 2));
    ASSERT_TRUE(driver.tap(buttonUnder(cell(page, 2)->getOpenNode(), 2)));
    ASSERT_TRUE(useItemDialog(3007)) << driver.lastError();
    EXPECT_NE(nullptr, driver.findByText("Love Letter"));
    EXPECT_EQ(0u, count(brel::ID_C2S_LoveBeauty)) << "nothing is sent before the letter is used";
    ASSERT_TRUE(driver.tap(findOnScene<UseItemDialog>()->getUseButton()));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_LoveBeauty)) << driver.lastError();
    const auto love = last<brel::C2S_LoveBeauty>(brel::ID_C2S_LoveBeauty);
    EXPECT_EQ((std::vector<uint32_t>{2, 47, 60}),
              (std::vector<uint32_t>{love.id(), love.item_id(), love.extra_item_id()}));
    ASSERT_TRUE(driver.stepUntil(
        [&] { return findOnScene<UseItemDialog>() == nullptr && !LoadingPage::getInstance()->isShown(); },
        "the dialog closed and the love answered"))
        << driver.lastError();

    // Every play is made: the play button offers more plays.
    ASSERT_TRUE(driver.tap(buttonUnder(cell(page, 2)->getOpenNode(), 0)));
    ASSERT_TRUE(useItemDialog(3008)) << driver.lastError();
    EXPECT_EQ(0u, count(brel::ID_C2S_PlayBeauty));
    ASSERT_TRUE(driver.tap(findOnScene<UseItemDialog>()->getUseButton()));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_UseBeautyNice)) << driver.lastError();
    EXPECT_EQ(61u, last<brel::C2S_UseBeautyNice>(brel::ID_C2S_UseBeautyNice).item_id());
}

TEST_F(BeautyPageEndToEndTest, ThePlayerPlaysLevelsUpLovesAndOpensBeauties) {
    ASSERT_TRUE(enterHome(12)) << driver.lastError();
    BeautyPage* page = openBeautyPage();
    ASSERT_TRUE(page) << driver.lastError();
    EXPECT_EQ("beauty_page", SceneManager::getInstance()->getCurrentSceneName());
    EXPECT_GE(count(brel::ID_C2S_GetBeautyList), 1u);
    BeautyInfoPage* info = page->getInfoPage();

    // Lady Rose, level 5 of star 0: 6 flowers to level up, 1 candle to love, 10 plays left. The
    // list may be rebuilt by a later beauty list, so the cells are looked up at each use.
    ASSERT_TRUE(cell(page, 0));
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ((std::vector<std::string>{"5", "20", "15", "1.40%"}),
              (std::vector<std::string>{
                  UIDriver::labelText(info->getLevelLabel()), UIDriver::labelText(info->getAttackLabel()),
                  UIDriver::labelText(info->getDefenceLabel()), UIDriver::labelText(info->getBuffValueLabel())}));
    EXPECT_EQ("20/6", UIDriver::labelText(cell(page, 0)->getFlowerLabel()));
    EXPECT_EQ("2/1", UIDriver::labelText(cell(page, 0)->getCandleLabel()));
    EXPECT_EQ("10", badge(cell(page, 0)->getPlaysBadge()));
    EXPECT_EQ("hidden", badge(cell(page, 0)->getLoveBadge()));
    EXPECT_FALSE(cell(page, 0)->getLockNode()->isVisible());

    // Playing: the world counts the play, she says a line.
    ASSERT_TRUE(driver.tap(buttonUnder(cell(page, 0)->getOpenNode(), 0)));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_PlayBeauty)) << driver.lastError();
    EXPECT_EQ(1u, last<brel::C2S_PlayBeauty>(brel::ID_C2S_PlayBeauty).id());
    ASSERT_TRUE(driver.stepUntil([&] { return badge(cell(page, 0)->getPlaysBadge()) == "9"; }, "9 plays left"))
        << badge(cell(page, 0)->getPlaysBadge()) << " plays left, " << BeautyDataManager::getInstance()->getPlayNum()
        << " made; left " << BeautyCell::playsLeft() << ", beauties "
        << BeautyDataManager::getInstance()->getBeautyCount() << ", bought "
        << BeautyDataManager::getInstance()->getNiceNum();
    EXPECT_TRUE(info->getBubble()->isVisible());
    EXPECT_FALSE(UIDriver::labelText(info->getChatLabel()).empty());

    // Levelling up spends the first stack of flowers.
    ASSERT_TRUE(driver.tap(cell(page, 0)->getLevelupButton()));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_LevelupBeauty)) << driver.lastError();
    const auto levelup = last<brel::C2S_LevelupBeauty>(brel::ID_C2S_LevelupBeauty);
    EXPECT_EQ((std::vector<uint32_t>{1, 46}), (std::vector<uint32_t>{levelup.id(), levelup.itemid()}));
    ASSERT_TRUE(awaitLabel(info->getLevelLabel(), "6")) << driver.lastError();
    EXPECT_TRUE(tipShown("Experience bonus now 1.50%")) << driver.lastError();
    EXPECT_TRUE(awaitLabel(cell(page, 0)->getFlowerLabel(), "14/7")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(testing::TempDir() + "beauty_page.png"));

    // The left arrow stays on the first page; the right one turns to the locked Lady Iris.
    ASSERT_TRUE(turn(page, page->getLeftButton(), 1)) << driver.lastError();
    ASSERT_TRUE(turn(page, page->getRightButton(), 2)) << driver.lastError();
    ASSERT_TRUE(cell(page, 1));
    EXPECT_TRUE(cell(page, 1)->getLockNode()->isVisible());
    EXPECT_EQ("Opens at level 10", UIDriver::labelText(cell(page, 1)->getConditionLabel1()));
    EXPECT_EQ("Open her at any time", UIDriver::labelText(cell(page, 1)->getConditionLabel2()));
    EXPECT_EQ("0", UIDriver::labelText(info->getLevelLabel()));
    EXPECT_EQ("40", UIDriver::labelText(info->getAttackLabel()));
    EXPECT_FALSE(info->getStarList()->isVisible());
    // Lady Iris opens through the first charge: the world refuses her, the page offers the first charge.
    ASSERT_TRUE(driver.tap(buttonUnder(cell(page, 1)->getLockNode(), 0)));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_OpenBeauty)) << driver.lastError();
    EXPECT_EQ((std::vector<uint32_t>{200, 1}),
              (std::vector<uint32_t>{last<brel::C2S_OpenBeauty>(brel::ID_C2S_OpenBeauty).info_id(),
                                     last<brel::C2S_OpenBeauty>(brel::ID_C2S_OpenBeauty).type()}));
    ASSERT_TRUE(driver.stepUntil([&] { return findFirstCharge() != nullptr; }, "the first-charge dialog"))
        << driver.lastError();
    EXPECT_EQ(nullptr, confirmButton());
    // Its close button, the last item of its menu.
    CCMenu* buttons = menuUnder(findFirstCharge()->getRootNode());
    ASSERT_NE(buttons, nullptr);
    ASSERT_TRUE(driver.tap(static_cast<CCNode*>(buttons->getChildren()->lastObject()))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findFirstCharge() == nullptr; }, "the first-charge dialog closed"))
        << driver.lastError();

    // Lady Lily is at her top level and not yet loved: the candle wins her a star.
    ASSERT_TRUE(turn(page, page->getRightButton(), 3)) << driver.lastError();
    ASSERT_TRUE(cell(page, 2));
    EXPECT_EQ("1", badge(cell(page, 2)->getLoveBadge()));
    ASSERT_TRUE(driver.tap(buttonUnder(cell(page, 2)->getOpenNode(), 2)));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_LoveBeauty)) << driver.lastError();
    const auto love = last<brel::C2S_LoveBeauty>(brel::ID_C2S_LoveBeauty);
    EXPECT_EQ((std::vector<uint32_t>{2, 47, 0}),
              (std::vector<uint32_t>{love.id(), love.item_id(), love.extra_item_id()}));
    EXPECT_TRUE(tipShown("She loves you! Attack 90, defence 65.")) << driver.lastError();
    EXPECT_EQ("90", UIDriver::labelText(info->getAttackLabel()));
    EXPECT_TRUE(info->getStarList()->getChildByTag(1)->isVisible());
    EXPECT_EQ("hidden", badge(cell(page, 2)->getLoveBadge()));

    // Lady Jade's condition is not met: the world refuses, the page offers the other way.
    ASSERT_TRUE(turn(page, page->getRightButton(), 4)) << driver.lastError();
    ASSERT_TRUE(cell(page, 3));
    ASSERT_TRUE(driver.tap(buttonUnder(cell(page, 3)->getLockNode(), 0)));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_OpenBeauty, 2)) << driver.lastError();
    EXPECT_EQ(1u, last<brel::C2S_OpenBeauty>(brel::ID_C2S_OpenBeauty).type());
    ASSERT_TRUE(tipShown("She is not ready yet. Open her now for 200 gold?")) << driver.lastError();
    ASSERT_TRUE(driver.tap(confirmButton())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_OpenBeauty, 3)) << driver.lastError();
    const auto open = last<brel::C2S_OpenBeauty>(brel::ID_C2S_OpenBeauty);
    EXPECT_EQ((std::vector<uint32_t>{400, 2}), (std::vector<uint32_t>{open.info_id(), open.type()}));
    ASSERT_TRUE(driver.stepUntil([&] { return cell(page, 3)->getOpenNode()->isVisible(); }, "Lady Jade open"));
    EXPECT_EQ("1", UIDriver::labelText(info->getLevelLabel()));

    // The rules open over the page and close again; the ranking wants level 30.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pHelpBtn")));
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Beauty rules") != nullptr; }, "the rules"));
    // The title stands inside the rules' view (the scroll view's content size is its container's),
    // not clipped above it.
    auto* rules = dynamic_cast<extension::CCScrollView*>(driver.findByMember("m_pScrollView"));
    ASSERT_NE(nullptr, rules);
    const CCRect view = driver.pixelRectOnWindow(rules);
    const float viewTop =
        view.getMaxY() - rules->getViewSize().height * view.size.height / rules->getContentSize().height;
    const CCRect title = driver.pixelRectOnWindow(driver.findByText("Beauty rules"));
    EXPECT_GE(title.getMinY(), viewTop) << "the title above the rules' view";
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn")));
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Beauty rules") == nullptr; }, "the rules closed"));
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pRankBtn"))) << driver.lastError();
    EXPECT_TRUE(tipShown("30 to open the rankings")) << driver.lastError();
    EXPECT_EQ(0u, count(brel::ID_C2S_BeautyRankSort));

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pBackBtn")));
    EXPECT_TRUE(driver.stepUntil([&] { return mainLayer<HomePage>() != nullptr; }, "the home page"));
}

TEST_F(BeautyPageEndToEndTest, FromLevelThirtyTheRankingListsThePlayers) {
    ASSERT_TRUE(enterHome(30)) << driver.lastError();
    BeautyPage* page = openBeautyPage();
    ASSERT_TRUE(page) << driver.lastError();
    BeautyRankPage* ranking = openRanking();
    ASSERT_TRUE(ranking) << driver.lastError();
    EXPECT_EQ(1u, count(brel::ID_C2S_BeautyRankSort));
    ASSERT_TRUE(driver.step(5));
    auto row = [&](unsigned index) {
        return dynamic_cast<BeautyRankItem*>(ranking->getTableView()->cellAtIndex(index));
    };
    ASSERT_TRUE(row(0) && row(1) && row(3));
    EXPECT_EQ((std::vector<std::string>{"Guinevere", "14", "8", "60"}),
              (std::vector<std::string>{
                  UIDriver::labelText(row(0)->getNameLabel()), UIDriver::labelText(row(0)->getLoveLabel()),
                  UIDriver::labelText(row(0)->getBeautyNumLabel()), UIDriver::labelText(row(0)->getLevelLabel())}));
    EXPECT_TRUE(row(0)->getRankSprite()->isVisible());
    EXPECT_TRUE(row(0)->getBackground()->isVisible());
    EXPECT_FALSE(row(1)->getBackground()->isVisible());
    EXPECT_FALSE(row(3)->getRankSprite()->isVisible());
    EXPECT_TRUE(row(3)->getRankHolder()->isVisible());
    // The columns are named above the rows, and nothing of the dialog lies over another.
    for (const char* heading : {"Rank", "Player", "Stars", "Beauties", "Level"}) {
        CCNode* shown = driver.findByText(heading);
        EXPECT_TRUE(shown && UIDriver::isShown(shown)) << heading;
    }
    testsupport::LayoutCheck layout(driver);
    for (const testsupport::LayoutFinding& finding : layout.checkShown("beauty_rank")) ADD_FAILURE() << finding.line();
    ASSERT_TRUE(driver.saveFrame(testing::TempDir() + "beauty_rank.png"));
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn")));
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pTableViewExt") == nullptr; }, "closed"));
}

// The information and attribute panels slide off to the left and back, each by its own button:
// in every state nothing of one lies over the other, over the beauty's picture or over the arrows.
TEST_F(BeautyPageEndToEndTest, ThePanelsSlideAsideAndBackWithoutCoveringAnything) {
    ASSERT_TRUE(enterHome(30)) << driver.lastError();
    BeautyPage* page = openBeautyPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.step(5));
    testsupport::LayoutCheck layout(driver);
    auto* info = dynamic_cast<CCMenuItem*>(driver.findByMember("m_pInfoBtn"));
    auto* stats = dynamic_cast<CCMenuItem*>(driver.findByMember("m_pAttrBtn"));
    ASSERT_TRUE(info && stats);
    CCNode* infoPanel = driver.findByMember("m_pInfoPanel");
    CCNode* statsPanel = driver.findByMember("m_pAttrPanel");
    const float infoPlace = infoPanel->getPositionX(), statsPlace = statsPanel->getPositionX();
    // Each press slides its panel 250 points; the button takes presses again once it stands still.
    auto slide = [&](CCMenuItem* button, CCNode* panel, float x) {
        return driver.tapOnWindow(button) &&
               driver.stepUntil([&] { return button->isEnabled() && panel->getPositionX() == x; }, "the slide");
    };
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("beauty_page"))
        ADD_FAILURE() << finding.line();
    // A panel slid aside stands off the window's left edge, its texts out of sight.
    std::vector<testsupport::LayoutAllowance> aside = testsupport::LayoutCheck::defaultAllowances();
    for (const char* panel : {"m_pInfoPanel", "m_pAttrPanel"})
        for (const char* rule : {testsupport::LayoutCheck::kOffScreen, testsupport::LayoutCheck::kContrast})
            aside.push_back({rule, panel, "a panel slid aside off the window"});
    testsupport::LayoutCheck asideLayout(driver, aside);
    ASSERT_TRUE(slide(stats, statsPanel, statsPlace - 250)) << driver.lastError();
    EXPECT_EQ(infoPlace, infoPanel->getPositionX());
    for (const testsupport::LayoutFinding& finding : asideLayout.checkRunningScene("beauty_page_stats_aside"))
        ADD_FAILURE() << finding.line();
    ASSERT_TRUE(slide(info, infoPanel, infoPlace - 250)) << driver.lastError();
    for (const testsupport::LayoutFinding& finding : asideLayout.checkRunningScene("beauty_page_both_aside"))
        ADD_FAILURE() << finding.line();
    ASSERT_TRUE(slide(stats, statsPanel, statsPlace)) << driver.lastError();
    ASSERT_TRUE(slide(info, infoPanel, infoPlace)) << driver.lastError();
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("beauty_page_back"))
        ADD_FAILURE() << finding.line();
}

// Lady Rose's picture shows her, her dress laid over her: a figure and a shape, with nothing
// written across them (the captions a picture's name or its layer's name would give are dark text).
TEST_F(BeautyPageEndToEndTest, LadyRoseShowsHerFigureInHerDressWithNoWordsOnIt) {
    ASSERT_TRUE(enterHome(12)) << driver.lastError();
    BeautyPage* page = openBeautyPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(cell(page, 0));
    auto* figure = dynamic_cast<CCSprite*>(driver.findByMemberUnder(cell(page, 0), "m_pSpriteBeauty"));
    auto* dress = dynamic_cast<CCSprite*>(driver.findByMemberUnder(cell(page, 0), "m_pSpriteClothes"));
    ASSERT_TRUE(figure && dress);
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return figure->getTexture() && dress->getTexture() && dress->isVisible() &&
                   dress->getContentSize().width == 200;
        },
        "her picture and her dress"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(2));
    const uint32_t writing = 0x1a1a1a, dressColour = 0xe080a0;
    EXPECT_EQ(0, driver.presentedPixelsOver(figure, writing, 16));
    EXPECT_EQ(0, driver.presentedPixelsOver(dress, writing, 16));
    // The dress is a shape: its colour shows, and the figure shows around it inside its box.
    const int dressPixels = driver.presentedPixelsOver(dress, dressColour, 8);
    EXPECT_GT(dressPixels, 200 * 130 / 2);
    EXPECT_LT(dressPixels, 200 * 130 * 9 / 10);
}

// The ranking keeps off the dialog stack, as its close button removes it from its parent alone;
// Escape closes it all the same, as its close button does, and the page under it takes taps again.
TEST_F(BeautyPageEndToEndTest, EscapeClosesTheRankingAsItsCloseButtonDoes) {
    ASSERT_TRUE(enterHome(30)) << driver.lastError();
    ASSERT_TRUE(openBeautyPage()) << driver.lastError();
    ASSERT_TRUE(openRanking()) << driver.lastError();
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pTableViewExt") == nullptr; }, "closed"))
        << driver.lastError();
    ASSERT_TRUE(openRanking()) << "the Rank button again: " << driver.lastError();
}

// The love of a beauty in each edition: the ordinary one hides her while the background shakes and
// shows her again when it ends; the alternative one (the build's other bundle identifier) tips a
// text of its own, keeps her shown and leaves the background still. The scene has one tip: the
// information layer, on the stage since the page entered, hears the love before the cells made
// with the list, so the alternative edition's own text is the one that stays in it.
class BeautyLoveEditionEndToEndTest : public BeautyPageEndToEndTest, public ::testing::WithParamInterface<bool> {
protected:
    // The demo bundle under the alternative edition's bundle identifier: every entry linked, the
    // Info.plist rewritten.
    void useAlternativeEdition() {
        namespace fs = std::filesystem;
        const fs::path demo = TestPaths::demoBundle();
        fs::create_directories(edition.file("bundle"));
        for (const fs::directory_entry& entry : fs::directory_iterator(demo))
            if (entry.path().filename() != "Info.plist")
                fs::create_symlink(entry.path(), fs::path(edition.file("bundle")) / entry.path().filename());
        std::ifstream in(demo / "Info.plist");
        std::string plist((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string id = "<string>org.cardclient.demo</string>";
        plist.replace(plist.find(id), id.size(), "<string>org.cardclient.demo.alternative</string>");
        edition.write("bundle/Info.plist", plist);
        bundle = edition.file("bundle");
    }
    TempDirectory edition;
};

TEST_P(BeautyLoveEditionEndToEndTest, LovingABeautyShakesOrTipsByTheEdition) {
    const bool alternative = GetParam();
    if (alternative) useAlternativeEdition();
    ASSERT_TRUE(enterHome(12)) << driver.lastError();
    BeautyPage* page = openBeautyPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(turn(page, page->getRightButton(), 2)) << driver.lastError();
    ASSERT_TRUE(turn(page, page->getRightButton(), 3)) << driver.lastError();
    ASSERT_TRUE(cell(page, 2));
    const CCPoint still = page->getBackground()->getPosition();
    ASSERT_TRUE(driver.tap(buttonUnder(cell(page, 2)->getOpenNode(), 2)));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_LoveBeauty)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getInfoPage()->getStarList()->getChildByTag(1)->isVisible(); },
                                 "the love answered"))
        << driver.lastError();
    EXPECT_EQ(alternative, driver.findByText("Your love is returned.") != nullptr);
    EXPECT_EQ(!alternative, driver.findByText("She loves you! Attack 90, defence 65.") != nullptr);
    EXPECT_EQ(alternative, cell(page, 2)->getBeautyNode()->isVisible());
    bool shook = false;
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_TRUE(driver.step(1));
        const CCPoint now = page->getBackground()->getPosition();
        shook = shook || now.x != still.x || now.y != still.y;
    }
    EXPECT_EQ(!alternative, shook);
    // The shake over, the ordinary edition shows her again, the background back in its place.
    EXPECT_TRUE(driver.stepUntil([&] { return cell(page, 2)->getBeautyNode()->isVisible(); }, "her shown again"))
        << driver.lastError();
    EXPECT_EQ(still.x, page->getBackground()->getPositionX());
    EXPECT_EQ(still.y, page->getBackground()->getPositionY());
}

INSTANTIATE_TEST_SUITE_P(Editions, BeautyLoveEditionEndToEndTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& edition) {
                             return edition.param ? "Alternative" : "Ordinary";
                         });

}  // namespace
