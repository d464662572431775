// The campaign's and the copies' pages reached as a player reaches them: from the home page against
// the demo world, through the task page, the chapter list, the task maps and the copy maps.
#include <gtest/gtest.h>

#include "ComPurchaseDialog.h"
#include "CopyTaskMain.h"
#include "CCDirector.h"
#include "DataManager.h"
#include "DungeonManager.h"
#include "HomePage.h"
#include "MapScene.h"
#include "MonsterDlg.h"
#include "UIKit/UIWindowInput.h"
#include "SceneManager.h"
#include "ServerNoticeInfo.h"
#include "SimpleAudioEngine.h"
#include "Statistic.h"
#include "TaskModel.h"
#include "TaskPage.h"
#include "LoadingPage.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "UIKit/UIAlertView.h"
#include "tools/CCTabMenu.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "GLES/PresentedFrame.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemSprite.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/InfoBarText.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using engine::CCNode;
using testsupport::UIDriver;

const int kPageTag = 1;

class TaskPagesEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.start()) << world.error(); }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    // The world's player as the test needs it, then the road to the home page.
    void enterHomePage(const std::function<void(out_base::Role&)>& player = nullptr) {
        if (player) player(*world.world().state<brel::S2C_GetRole>().mutable_role());
        ASSERT_TRUE(testsupport::startAtHomePage(driver, world.clientOptions(home.file("home")))) << driver.lastError();
        ASSERT_NE(pageAs<HomePage>(), nullptr);
    }

    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    CCNode* page() {
        engine::CCScene* running = driver.runningScene();
        return running ? running->getChildByTag(kPageTag) : nullptr;
    }
    template <typename Page>
    Page* pageAs() {
        return dynamic_cast<Page*>(page());
    }
    // The scene's name changes at the switch, its page runs from the next frame.
    bool awaitNewPage(CCNode* before, const std::string& name) {
        return driver.stepUntil([&] { return scene() == name && page() && page() != before; }, "the scene " + name,
                                1200);
    }
    bool tapAndAwaitScene(CCNode* button, const std::string& name) {
        if (!button) return false;
        CCNode* before = page();
        return driver.tap(button) && awaitNewPage(before, name);
    }
    // The rows of a list slide into sight when its page opens: a player taps a row once it shows
    // in the list.
    bool tapRowButtonAndAwaitScene(CCNode* button, const std::string& name) {
        engine::extension::CCScrollView* list = nullptr;
        for (CCNode* at = button; at && !list; at = at->getParent())
            list = dynamic_cast<engine::extension::CCScrollView*>(at);
        if (!list) return false;
        const auto inSight = [button, list] {
            const engine::CCSize size = button->getContentSize();
            const engine::CCPoint middle =
                button->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
            return list->getViewRectInWorld().containsPoint(middle);
        };
        return driver.stepUntil(inSight, "the row in sight") && tapAndAwaitScene(button, name);
    }
    std::vector<uint32_t> received() {
        std::vector<uint32_t> ids;
        for (const devserver::Frame& frame : world.server().game().received()) ids.push_back(frame.command);
        return ids;
    }
    size_t countReceived(uint32_t id) {
        const std::vector<uint32_t> ids = received();
        return size_t(std::count(ids.begin(), ids.end(), id));
    }
    bool awaitRequest(uint32_t id, size_t count = 1) {
        return driver.stepUntil([&] { return countReceived(id) >= count; }, "request " + std::to_string(id), 1200);
    }
    // The body of the last request with this id; empty for none.
    std::string lastReceived(uint32_t id) {
        std::string body;
        for (const devserver::Frame& frame : world.server().game().received())
            if (frame.command == id) body = frame.body;
        return body;
    }
    // The home page's big function buttons: the campaign's is the first, the copies' has tag 2.
    CCNode* homeButton(int index, int tag) {
        HomePage* homepage = pageAs<HomePage>();
        CCNode* menu = homepage ? homepage->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag) : nullptr;
        if (!menu) return nullptr;
        return tag ? menu->getChildByTag(tag)
                   : static_cast<CCNode*>(menu->getChildren()->objectAtIndex(unsigned(index)));
    }
    std::string label(CCNode* parent, int tag) {
        return UIDriver::labelText(parent ? parent->getChildByTag(tag) : nullptr);
    }
    // The frame on screen is drawn before what the last step changed: one more shows it.
    void shot(const char* name) {
        ASSERT_TRUE(driver.step()) << driver.lastError();
        const std::string path = home.file(std::string("shots/") + name);
        ASSERT_TRUE(driver.saveFrame(path)) << driver.lastError();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    // The enter button of chapter 1 is tagged with the chapter's id in the cell's menu.
    static CCNode* enterButtonOf(CCNode* cell) {
        for (unsigned i = 0; i < cell->getChildrenCount(); ++i) {
            CCNode* child = static_cast<CCNode*>(cell->getChildren()->objectAtIndex(i));
            if (dynamic_cast<engine::CCMenu*>(child)) return child->getChildByTag(1);
        }
        return nullptr;
    }
    std::string entryName(MapScene* maps, int id) {
        engine::CCMenuItem* entry = maps->entryOf(id);
        return entry ? label(entry, MapScene::kNameTag) : "";
    }
    // The colours 0xRRGGBBAA the screen shows now at these points of the design size.
    std::vector<uint32_t> colours(const std::vector<engine::CCPoint>& points) {
        std::vector<uint32_t> found;
        const PresentedFrame* frame = driver.redrawnFrame();
        if (!frame) return found;
        const engine::CCSize design = engine::CCDirector::sharedDirector()->getWinSize();
        for (const engine::CCPoint& p : points)
            found.push_back(
                frame->pixel(int(p.x / design.width * frame->width), int((1 - p.y / design.height) * frame->height)));
        return found;
    }
    template <typename Node>
    static Node* findChild(CCNode* parent) {
        for (unsigned i = 0; i < parent->getChildrenCount(); ++i)
            if (auto* node = dynamic_cast<Node*>(static_cast<CCNode*>(parent->getChildren()->objectAtIndex(i))))
                return node;
        return nullptr;
    }
    bool openTaskPage() { return tapAndAwaitScene(homeButton(0, 0), "taskscene"); }
    // The copy maps open on the elite copies.
    MapScene* openCopyMaps() {
        if (!tapAndAwaitScene(homeButton(0, HomePage::kCopyButtonTag), "taskmappage")) return nullptr;
        MapScene* maps = pageAs<MapScene>();
        if (!maps || !driver.stepUntil([&] { return entryName(maps, 1) == "Dark Keep"; }, "the elite copies"))
            return nullptr;
        return maps;
    }
    bool showNormalCopies(MapScene* maps) {
        return driver.tap(maps->getTabBtn2()) &&
               driver.stepUntil([&] { return entryName(maps, 1) == "Bandit Hills"; }, "the normal copies");
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

// Clicked on the window, the copy maps' tabs move their highlight: the clicked tab shows its
// selected image, the other its normal one.
TEST_F(TaskPagesEndToEndTest, TheCopyTabsHighlightTheClickedTab) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage([](out_base::Role& role) { role.set_level(50); }));
    MapScene* maps = openCopyMaps();
    ASSERT_NE(maps, nullptr) << driver.lastError();
    auto highlighted = [](engine::CCMenuItem* tab) {
        auto* item = dynamic_cast<engine::CCMenuItemSprite*>(tab);
        return item && item->isSelected() && item->getSelectedImage()->isVisible() &&
               !item->getNormalImage()->isVisible();
    };
    struct Step {
        engine::CCMenuItem* clicked;
        engine::CCMenuItem* other;
        const char* firstEntry;
    };
    for (const Step& step : {Step{maps->getTabBtn2(), maps->getTabBtn1(), "Bandit Hills"},
                             Step{maps->getTabBtn1(), maps->getTabBtn2(), "Dark Keep"}}) {
        ASSERT_TRUE(driver.tapOnWindow(step.clicked)) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return entryName(maps, 1) == step.firstEntry; }, step.firstEntry))
            << driver.lastError();
        ASSERT_TRUE(driver.step(5));
        EXPECT_TRUE(highlighted(step.clicked)) << step.firstEntry;
        EXPECT_FALSE(highlighted(step.other)) << step.firstEntry;
        EXPECT_EQ(maps->getTabMenu()->getSelectedItem(), step.clicked);
    }
}

TEST_F(TaskPagesEndToEndTest, TaskPageShowsTheCurrentTaskAndExecutesIt) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ASSERT_TRUE(openTaskPage()) << driver.lastError();
    TaskPage* taskPage = pageAs<TaskPage>();
    ASSERT_NE(taskPage, nullptr);
    // The world's player stands at task 102, "Bandit Camp", of chapter 1: cost 2, 100 exp, 20 money.
    EXPECT_EQ(TaskModel::getInstance()->getCurrentTaskId(), 102u);
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("m_pTitle")), "Bandit Camp");
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("m_pChapter")), "Chapter 1");
    CCNode* info = driver.findByMember("m_pTaskInfoNode");
    EXPECT_EQ(label(info, TaskPage::kCostTag), "2");
    EXPECT_EQ(label(info, TaskPage::kExpRewardTag), "100");
    EXPECT_EQ(label(info, TaskPage::kMoneyRewardTag), "20");
    EXPECT_EQ(label(info, TaskPage::kProgressTag), "33%");
    CCNode* player = driver.findByMember("m_pUserInfoNode");
    EXPECT_EQ(label(player, TaskPage::kNameTag), DataManager::getInstance()->getRoleInfo().name);
    const std::string moneyBefore = label(player, TaskPage::kMoneyTag);
    shot("taskscene.png");

    engine::CCMenuItem* execute = taskPage->getExecuteBtn();
    ASSERT_TRUE(execute->isEnabled());
    ASSERT_TRUE(driver.tap(execute)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ExecuteTask)) << driver.lastError();
    brel::C2S_ExecuteTask sent;
    ASSERT_TRUE(sent.ParseFromString(lastReceived(brel::ID_C2S_ExecuteTask)));
    EXPECT_EQ(sent.id(), 102u);
    // The reply's playback: the bonus disk rolls in, the bars fill in turn with their floating
    // texts, and the page comes back to life at the end.
    ASSERT_TRUE(driver.stepUntil([&] { return taskPage->getDiskHolder()->isVisible(); }, "the bonus disk", 1200))
        << driver.lastError();
    // The experience and the money come as the two parts of the result text (text 11009: no bonus).
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(taskPage->getFloatingText()) == "Experience 100"; },
                                 "the experience bar's text", 1200))
        << driver.lastError();
    shot("task_playback_exp.png");
    // Each bar's text rises from its own bar, not from below the panel.
    const auto heightOnScreen = [](CCNode* node) {
        return node->convertToWorldSpace(node->getAnchorPointInPoints()).y;
    };
    EXPECT_NEAR(heightOnScreen(taskPage->getFloatingText()), heightOnScreen(info->getChildByTag(TaskPage::kExpBarTag)),
                1.0f);
    // Grown to its full size (0.3 s), it leaves the bar's figure to be read.
    ASSERT_TRUE(driver.step(20));
    const engine::CCRect risen = driver.pixelRectOnWindow(taskPage->getFloatingText());
    const engine::CCRect figure = driver.pixelRectOnWindow(info->getChildByTag(TaskPage::kExpTag));
    EXPECT_FALSE(risen.intersectsRect(figure))
        << "the text ends at x " << risen.getMaxX() << ", the figure begins at " << figure.getMinX();
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(taskPage->getFloatingText()) == "Energy -2"; },
                                 "the energy bar's text", 1200))
        << driver.lastError();
    EXPECT_NEAR(heightOnScreen(taskPage->getFloatingText()),
                heightOnScreen(info->getChildByTag(TaskPage::kEnergyBarTag)), 1.0f);
    shot("task_playback.png");
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(taskPage->getFloatingText()) == "Money 20"; },
                                 "the money text", 1200))
        << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return !taskPage->getFloatingText()->isVisible(); }, "the reply's playback", 1200))
        << driver.lastError();
    EXPECT_TRUE(taskPage->isLiveStats());
    EXPECT_TRUE(execute->isEnabled());
    EXPECT_FALSE(taskPage->getFloatingText()->isVisible());
    EXPECT_FALSE(taskPage->getDiskHolder()->isVisible());
    // The experience shown is the role's with this task's 100, not the one before it.
    const std::string shownExp = label(info, TaskPage::kExpTag);
    EXPECT_EQ(shownExp.substr(0, shownExp.find('/')), "440");
    // The money shown is the role's with this task's 20.
    EXPECT_EQ(label(player, TaskPage::kMoneyTag), std::to_string(std::stoi(moneyBefore) + 20));
}

// A player goes on as soon as the execute button lights again: at that moment, step after step,
// the page's experience, energy and money are those the world's record holds after the step.
TEST_F(TaskPagesEndToEndTest, TheFiguresAreTheStepsWhenTheButtonLightsAgain) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ASSERT_TRUE(openTaskPage()) << driver.lastError();
    TaskPage* taskPage = pageAs<TaskPage>();
    ASSERT_NE(taskPage, nullptr);
    engine::CCMenuItem* execute = taskPage->getExecuteBtn();
    CCNode* info = driver.findByMember("m_pTaskInfoNode");
    CCNode* player = driver.findByMember("m_pUserInfoNode");
    // The player looks at the page for two seconds, as the client takes in the login's last answers
    // (one a frame).
    ASSERT_TRUE(driver.step(120));
    for (int step = 1; step <= 2; ++step) {
        ASSERT_TRUE(execute->isEnabled()) << "step " << step;
        ASSERT_TRUE(driver.tap(execute)) << driver.lastError();
        ASSERT_TRUE(awaitRequest(brel::ID_C2S_ExecuteTask, size_t(step))) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return !execute->isEnabled(); }, "the step under way"))
            << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return execute->isEnabled(); }, "the button lit again", 1200))
            << driver.lastError();
        const out_base::Role& record = world.world().state<brel::S2C_GetRole>().role();
        const std::string exp = label(info, TaskPage::kExpTag), energy = label(info, TaskPage::kEnergyTag);
        EXPECT_EQ(exp.substr(0, exp.find('/')), std::to_string(record.exp())) << "step " << step;
        EXPECT_EQ(energy.substr(0, energy.find('/')), std::to_string(record.energy())) << "step " << step;
        EXPECT_EQ(label(player, TaskPage::kMoneyTag), std::to_string(record.safe_money() + record.unsafe_money()))
            << "step " << step;
    }
    EXPECT_EQ(world.world().state<brel::S2C_GetRole>().role().exp(), 540u) << "two steps of task 102's 100 experience";
}

// A task list that comes in while a step is under way, its loading page up, leaves the Go button
// off until the step's own answer: the player's next tap is not spent on a button that cannot act.
TEST_F(TaskPagesEndToEndTest, ALateTaskListLeavesTheButtonOffWhileTheStepLoads) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ASSERT_TRUE(openTaskPage()) << driver.lastError();
    TaskPage* taskPage = pageAs<TaskPage>();
    ASSERT_NE(taskPage, nullptr);
    engine::CCMenuItem* execute = taskPage->getExecuteBtn();
    ASSERT_TRUE(driver.stepUntil([&] { return execute->isEnabled(); }, "the button lit")) << driver.lastError();
    // The world holds the step's answer back until the task list has come in.
    std::mutex held;
    std::vector<devserver::Frame> heldSteps;
    devserver::GameServer& game = world.server().game();
    game.setResponder([&](const devserver::Frame& request) {
        if (request.command != brel::ID_C2S_ExecuteTask) return world.world().answer(request);
        std::lock_guard<std::mutex> lock(held);
        heldSteps.push_back(request);
        return std::vector<devserver::Frame>();
    });
    ASSERT_TRUE(driver.tap(execute)) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ExecuteTask)) << driver.lastError();
    ASSERT_TRUE(LoadingPage::getInstance()->isShown());
    devserver::Frame listRequest;
    listRequest.command = brel::ID_C2S_TaskList;
    for (const devserver::Frame& reply : world.world().answer(listRequest)) ASSERT_TRUE(game.sendFrame(reply));
    // The list comes in within a few frames; the loading page stands until its own time is up.
    int framesLoading = 0;
    for (; framesLoading < 120 && LoadingPage::getInstance()->isShown(); ++framesLoading) {
        ASSERT_FALSE(execute->isEnabled()) << "frame " << framesLoading;
        ASSERT_TRUE(driver.step());
    }
    EXPECT_GE(framesLoading, 10);
    game.setResponder([&](const devserver::Frame& request) { return world.world().answer(request); });
    {
        std::lock_guard<std::mutex> lock(held);
        ASSERT_EQ(heldSteps.size(), 1u);
        for (const devserver::Frame& reply : world.world().answer(heldSteps.front()))
            ASSERT_TRUE(game.sendFrame(reply));
    }
    ASSERT_TRUE(driver.stepUntil([&] { return execute->isEnabled(); }, "the button lit again", 1200))
        << driver.lastError();
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
}

TEST_F(TaskPagesEndToEndTest, ATapOnThePlayersNumbersOpensTheStatistics) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ASSERT_TRUE(openTaskPage()) << driver.lastError();
    // Beside the numbers, on the map, nothing opens.
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pMapBg"))) << driver.lastError();
    driver.step(10);
    EXPECT_EQ(findChild<Statistic>(driver.runningScene()), nullptr);
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pUserInfoNode"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findChild<Statistic>(driver.runningScene()) != nullptr; },
                                 "the statistics dialog"))
        << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(findChild<Statistic>(driver.runningScene())->label(Statistic::kName)),
              DataManager::getInstance()->getRoleInfo().name);
    shot("taskscene_statistics.png");
}

TEST_F(TaskPagesEndToEndTest, TooLittleEnergyForTheCostOffersItsPurchaseAndSendsNothing) {
    // One point short of the cost of 2.
    ASSERT_NO_FATAL_FAILURE(enterHomePage([](out_base::Role& role) { role.set_energy(1); }));
    ASSERT_TRUE(openTaskPage()) << driver.lastError();
    engine::CCMenuItem* execute = pageAs<TaskPage>()->getExecuteBtn();
    ASSERT_TRUE(driver.tap(execute)) << driver.lastError();
    // The energy shortage offers its purchase.
    ASSERT_TRUE(driver.stepUntil([&] { return findChild<ComPurchaseDialog>(driver.runningScene()) != nullptr; },
                                 "the energy purchase dialog"))
        << driver.lastError();
    EXPECT_EQ(findChild<ComPurchaseDialog>(driver.runningScene())->getType(), 1);
    driver.step(30);
    EXPECT_EQ(countReceived(brel::ID_C2S_ExecuteTask), 0u);
    EXPECT_TRUE(execute->isEnabled());
}

TEST_F(TaskPagesEndToEndTest, AFullCardBagOffersTheExpansionAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage([](out_base::Role& role) { role.set_max_card_size(1); }));
    ASSERT_TRUE(openTaskPage()) << driver.lastError();
    ASSERT_TRUE(driver.tap(pageAs<TaskPage>()->getExecuteBtn())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pLabelCapacity") != nullptr; }, "the bag dialog"))
        << driver.lastError();
    EXPECT_EQ(countReceived(brel::ID_C2S_ExecuteTask), 0u);
    EXPECT_FALSE(pageAs<TaskPage>()->getExecuteBtn()->isEnabled());
    shot("taskscene_bag_full.png");
}

TEST_F(TaskPagesEndToEndTest, ChaptersAndTaskMapsLeadBackToTheTaskPage) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
    ASSERT_TRUE(openTaskPage()) << driver.lastError();
    ASSERT_TRUE(tapAndAwaitScene(driver.findByTagPath({kPageTag, 2, 30, 31}), "taskchapterpage")) << driver.lastError();
    // Chapter 1 of map 1: task 102 is its second, played at difficulty 1.
    CCNode* name = driver.findByText("The Call");
    ASSERT_NE(name, nullptr);
    CCNode* cell = name->getParent();
    EXPECT_EQ(label(cell, 2), "Chapter 1 of the demo story.");
    CCNode* stars = cell->getChildByTag(8);
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->getChildByTag(1)->isVisible());
    EXPECT_FALSE(stars->getChildByTag(2)->isVisible());
    EXPECT_NE(driver.findByText("10%"), nullptr);
    shot("taskchapterpage.png");
    ASSERT_TRUE(tapRowButtonAndAwaitScene(enterButtonOf(cell), "taskscene")) << driver.lastError();
    ASSERT_TRUE(tapAndAwaitScene(driver.findByTagPath({kPageTag, 2, 30, 31}), "taskchapterpage")) << driver.lastError();

    ASSERT_TRUE(tapAndAwaitScene(driver.findByTagPath({kPageTag, 2, 1, 1}), "taskmappage")) << driver.lastError();
    MapScene* maps = pageAs<MapScene>();
    ASSERT_NE(maps, nullptr);
    EXPECT_EQ(maps->getMode(), MapScene::kTaskMaps);
    EXPECT_NE(driver.findByText("Task maps"), nullptr);
    ASSERT_NE(maps->entryOf(1), nullptr);
    EXPECT_TRUE(maps->entryOf(1)->isEnabled());
    EXPECT_FALSE(maps->entryOf(2)->isEnabled());
    EXPECT_FALSE(maps->entryOf(3)->isEnabled());
    EXPECT_EQ(maps->getRows()->count(), 1u);
    shot("taskmappage_tasks.png");

    ASSERT_TRUE(tapRowButtonAndAwaitScene(maps->entryOf(1), "taskchapterpage")) << driver.lastError();
    CCNode* chapter = driver.findByText("The Call");
    ASSERT_NE(chapter, nullptr);
    ASSERT_TRUE(tapRowButtonAndAwaitScene(enterButtonOf(chapter->getParent()), "taskscene")) << driver.lastError();
    EXPECT_EQ(TaskModel::getInstance()->getCurrentTaskId(), 102u);
}

TEST_F(TaskPagesEndToEndTest, CopyMapsShowBothTabsAndResetTheCopies) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage([](out_base::Role& role) { role.set_level(50); }));
    MapScene* maps = openCopyMaps();
    ASSERT_NE(maps, nullptr) << driver.lastError();
    EXPECT_EQ(maps->getMode(), MapScene::kEliteCopies);
    EXPECT_EQ(countReceived(brel::ID_C2S_GetDungeonEx), 1u);
    EXPECT_EQ(maps->getTabMenu()->getSelectedItem(), maps->getTabBtn1());
    EXPECT_TRUE(maps->entryOf(1)->isEnabled());
    // The Shadow Spire opens at level 60.
    EXPECT_EQ(entryName(maps, 2), "60 to unlock");
    EXPECT_FALSE(maps->entryOf(2)->isEnabled());
    EXPECT_EQ(UIDriver::labelText(maps->getCopyDesc()), "Resets left: 1");
    shot("taskmappage_elite.png");

    ASSERT_TRUE(showNormalCopies(maps)) << driver.lastError();
    EXPECT_EQ(maps->getMode(), MapScene::kNormalCopies);
    EXPECT_EQ(countReceived(brel::ID_C2S_GetDungeon), 1u);
    EXPECT_TRUE(maps->entryOf(1)->isEnabled());
    EXPECT_EQ(entryName(maps, 2), "Frost Cave");
    EXPECT_FALSE(maps->entryOf(2)->isEnabled());
    EXPECT_TRUE(maps->getResetFlag()->isVisible());
    EXPECT_EQ(UIDriver::labelText(maps->getCopyDesc()), "Resets left: 2");

    ASSERT_TRUE(
        driver.stepUntil([] { return qorv::DungeonManager::getInstance()->getResetPrice() == 20; }, "the reset price"))
        << driver.lastError();
    CCNode* tabs = driver.findByMember("m_pTabMenuNode");
    ASSERT_TRUE(driver.tap(tabs ? tabs->getChildByTag(40)->getChildByTag(41) : nullptr)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("buyMoney") != nullptr; }, "the reset dialog"))
        << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("buyMoney")), "20");
    shot("copy_reset_dialog.png");
    // Escape does what the dialog's Cancel does: the copies stay as they are.
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("buyMoney") == nullptr; }, "the dialog closed"))
        << driver.lastError();
    EXPECT_EQ(countReceived(brel::ID_C2S_ResetDungeon), 0u);
    ASSERT_TRUE(driver.tap(tabs->getChildByTag(40)->getChildByTag(41))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("buyMoney") != nullptr; }, "the reset dialog again"))
        << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByMember("onRest"))) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return UIDriver::labelText(maps->getCopyDesc()) == "Resets left: 1"; }, "the reset"))
        << driver.lastError();
    EXPECT_FALSE(maps->getResetFlag()->isVisible());
    EXPECT_EQ(countReceived(brel::ID_C2S_ResetDungeon), 1u);
    EXPECT_TRUE(awaitRequest(brel::ID_C2S_GetResetDungeonPrice, 2)) << driver.lastError();
    shot("taskmappage_normal.png");

    ASSERT_TRUE(tapAndAwaitScene(maps->entryOf(1), "copytaskpage")) << driver.lastError();
    EXPECT_EQ(qorv::DungeonManager::getInstance()->getCurrentChapterId(), 1);
}

// The world's first normal chapter: the scout and the archer beaten, the raider open, the rest locked.
TEST_F(TaskPagesEndToEndTest, ACopyChapterShowsItsFightsAndTheOpenOneIsFoughtFromItsDialog) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage([](out_base::Role& role) { role.set_level(50); }));
    MapScene* maps = openCopyMaps();
    ASSERT_NE(maps, nullptr) << driver.lastError();
    ASSERT_TRUE(showNormalCopies(maps)) << driver.lastError();
    ASSERT_TRUE(tapRowButtonAndAwaitScene(maps->entryOf(1), "copytaskpage")) << driver.lastError();
    CopyTaskMain* copy = pageAs<CopyTaskMain>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(UIDriver::labelText(copy->getTitleLabel()), qorv::DungeonManager::getInstance()->getChapterName(1));
    EXPECT_EQ(UIDriver::labelText(copy->getMonsterNameLabel(0)), "Scout");
    EXPECT_EQ(UIDriver::labelText(copy->getMonsterNameLabel(2)), "Raider");
    EXPECT_FALSE(copy->getAttackIcon(0)->isVisible()) << "the scout's fight is of type 1";
    EXPECT_TRUE(copy->getAttackIcon(1)->isVisible());

    // Marks: won fights are stamped aslant, a locked monster carries a lock, a locked boss nothing.
    CCNode* root = copy->getRootNode();
    auto mark = [&](int slot) { return root->getChildByTag(CopyTaskMain::kMarkTagBase + slot); };
    ASSERT_NE(mark(0), nullptr);
    EXPECT_FLOAT_EQ(mark(0)->getRotation(), -30);
    EXPECT_TRUE(mark(1)->isVisible());
    EXPECT_TRUE(mark(3)->isVisible());
    EXPECT_FLOAT_EQ(mark(3)->getRotation(), 0);
    EXPECT_FALSE(mark(4)->isVisible());
    EXPECT_TRUE(mark(2) == nullptr || !mark(2)->isVisible());
    ASSERT_NE(copy->getKnifeNode(), nullptr);
    EXPECT_EQ(copy->getKnifeNode()->getPosition().x, root->getChildByTag(2)->getPosition().x);
    // The boss's name stands under its picture, not on it.
    testsupport::finishImageLoads(engine::CCDirector::sharedDirector());
    ASSERT_TRUE(driver.step(2)) << driver.lastError();
    CCNode* bossPicture = root->getChildByTag(4)->getChildByTag(CopyTaskMain::kAvatarTag);
    ASSERT_NE(bossPicture, nullptr);
    EXPECT_EQ(UIDriver::labelText(copy->getMonsterNameLabel(4)), "Bandit King");
    const engine::CCRect picture = driver.pixelRectOnWindow(bossPicture),
                         bossName = driver.pixelRectOnWindow(copy->getMonsterNameLabel(4));
    EXPECT_GT(picture.size.height, 100);
    EXPECT_GE(bossName.getMinY(), picture.getMaxY()) << "the boss's name lies on its picture";
    shot("copytaskpage.png");

    CCNode* menu = nullptr;
    for (unsigned i = 0; i < root->getChildrenCount() && !menu; ++i)
        menu = dynamic_cast<engine::CCMenu*>(static_cast<CCNode*>(root->getChildren()->objectAtIndex(i)));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(driver.tap(menu->getChildByTag(3))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("This fight is still locked") != nullptr; },
                                 "the locked fight's tip"))
        << driver.lastError();

    ASSERT_TRUE(driver.tap(menu->getChildByTag(2))) << driver.lastError();
    MonsterDlg* dialog = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = findChild<MonsterDlg>(root)) != nullptr; }, "the dialog"))
        << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(dialog->getNameLabel()), "Raider");
    EXPECT_EQ(UIDriver::labelText(dialog->getExpLabel()), "60");
    EXPECT_EQ(UIDriver::labelText(dialog->getMoneyLabel()), "30");
    EXPECT_EQ(UIDriver::labelText(dialog->getCommentLabel()), "The raider waits.");
    EXPECT_EQ(UIDriver::labelText(dialog->getDescLabel()), "Fight the raider.");
    shot("monsterdialogue.png");
    // A notice of the server's scrolls across the dialog and leaves the monster's name in sight.
    ServerNoticeInfo* banner = ServerNoticeInfo::getInstance();
    ASSERT_NE(banner, nullptr);
    banner->pushBack("A notice over the fight");
    ASSERT_TRUE(banner->showNext());
    ASSERT_TRUE(driver.step(2));
    ASSERT_NE(banner->getParent(), nullptr);
    const engine::CCRect band = driver.pixelRectOnWindow(banner),
                         name = driver.pixelRectOnWindow(dialog->getNameLabel());
    EXPECT_GT(name.size.width, 0);
    EXPECT_FALSE(band.intersectsRect(name)) << "the notice covers the monster's name";
    ServerNoticeInfo::destroyInstance();
    // Beside the monster's picture, between the panel's title and its plate, the dialog is closed:
    // what shows there stays the same once the page under the dialog is hidden.
    const std::vector<engine::CCPoint> besideThePicture = {{100, 480}, {100, 600}, {100, 700},
                                                           {540, 480}, {540, 600}, {540, 700}};
    const std::vector<uint32_t> overThePage = colours(besideThePicture);
    std::vector<CCNode*> pageNodes;
    for (CCNode* held = dialog; held->getParent(); held = held->getParent())
        for (unsigned i = 0; i < held->getParent()->getChildrenCount(); ++i) {
            CCNode* sibling = static_cast<CCNode*>(held->getParent()->getChildren()->objectAtIndex(i));
            if (sibling != held && sibling->isVisible()) pageNodes.push_back(sibling);
        }
    for (CCNode* node : pageNodes) node->setVisible(false);
    const std::vector<uint32_t> overNothing = colours(besideThePicture);
    for (CCNode* node : pageNodes) node->setVisible(true);
    ASSERT_EQ(overThePage.size(), besideThePicture.size());
    EXPECT_EQ(overThePage, overNothing);

    // Escape presses its back button, as on every dialog with one; the monster opens it again.
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findChild<MonsterDlg>(root) == nullptr; }, "the dialog closed by Escape"))
        << driver.lastError();
    ASSERT_TRUE(driver.tap(menu->getChildByTag(2))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (dialog = findChild<MonsterDlg>(root)) != nullptr; }, "the dialog again"))
        << driver.lastError();

    // The money the page's information bar shows before the fight.
    const std::string moneyBefore = testsupport::infoBarText(driver, "money");
    ASSERT_FALSE(moneyBefore.empty());
    ASSERT_TRUE(driver.tap(dialog->getMenu()->getChildByTag(MonsterDlg::kFightTag))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_ExecuteDungeon)) << driver.lastError();
    brel::C2S_ExecuteDungeon request;
    ASSERT_TRUE(request.ParseFromString(lastReceived(brel::ID_C2S_ExecuteDungeon)));
    EXPECT_EQ(request.id(), 1013u);
    EXPECT_EQ(findChild<MonsterDlg>(root), nullptr) << "the fight button closes the dialog";
    // The player and the raider face each other, then the battle takes the versus' place over the
    // copy page, to which leaving the battle returns.
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlereadyscene" && page(); }, "the versus", 1200))
        << driver.lastError();
    const std::string player = world.world().state<brel::S2C_GetRole>().role().name();
    for (const std::string& side : {player, std::string("Raider")})
        EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText(side) != nullptr; }, side, 10)) << side;
    shot("battlereadyscene.png");
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlescene"; }, "the battle", 1200)) << driver.lastError();
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getSceneStackCount(), 2u);
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            if (scene() == "battlescene") driver.tapAt(engine::CCPoint(320, 480));
            return scene() == "copytaskpage";
        },
        "the copy page again", 6000))
        << driver.lastError();
    // The 30 of money the won fight told of is the player's: the bar shows it.
    const std::string moneyAfter = std::to_string(std::stoul(moneyBefore) + 30);
    EXPECT_TRUE(driver.stepUntil([&] { return testsupport::infoBarText(driver, "money") == moneyAfter; },
                                 "the fight's money in the bar"))
        << testsupport::infoBarText(driver, "money") << " after " << moneyBefore;
}

}  // namespace
