// The end of a task and of a chapter as a player reaches them: from the home page the task page
// executes the chapter's boss task through its button, the demo world fights it out, and back on
// the task page a finish dialog sums up the rewards; its buttons lead on to the next task with the
// round banner, or to the next chapter's new map, and open the comparison of the battle.
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"

#include "BattleCompare.h"
#include "BossTips.h"
#include "DataManager.h"
#include "HomePage.h"
#include "MapScene.h"
#include "TaskModel.h"
#include "TaskPage.h"
#include "UIKit/UIScreen.h"
#include "brel.pb.h"
#include "label_nodes/CCLabelAtlas.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"

#include <mutex>

namespace {

using engine::CCNode;
using testsupport::UIDriver;

const int kPageTag = 1;
const int kBattleFrames = 6000;

class TaskFinishTest : public testsupport::HomePageTest {
protected:
    void setTask(uint32_t id, uint32_t progress, uint32_t difficulty = 1) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        brel::S2C_TaskList& tasks = world.world().state<brel::S2C_TaskList>();
        for (out_base::Task& task : *tasks.mutable_tasks()) {
            if (task.id() != id) continue;
            task.set_progress(progress);
            task.set_difficulty(difficulty);
            return;
        }
        out_base::Task* added = tasks.add_tasks();
        added->set_id(id);
        added->set_difficulty(difficulty);
        added->set_progress(progress);
    }
    TaskPage* taskPage() { return scene() == "taskscene" ? mainLayer<TaskPage>() : nullptr; }
    bool openTaskPage() {
        HomePage* homepage = mainLayer<HomePage>();
        CCNode* menu = homepage ? homepage->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag) : nullptr;
        return menu && tapAndAwait(
                           static_cast<CCNode*>(menu->getChildren()->objectAtIndex(0)),
                           [&] { return taskPage() != nullptr; }, "the task page");
    }
    // Taps execute on the current task, a battle, and taps the battle away once it is over.
    bool executeBattleTask() {
        TaskPage* page = taskPage();
        engine::CCMenuItem* execute = page ? page->getExecuteBtn() : nullptr;
        if (!execute || !driver.stepUntil([&] { return execute->isEnabled(); }, "the execute button", 1200) ||
            !driver.tap(execute))
            return false;
        if (!driver.stepUntil([&] { return scene() == "battlescene"; }, "the battle", 1200)) return false;
        return driver.stepUntil(
            [&] {
                if (scene() == "battlescene") driver.tapAt(engine::CCPoint(320, 480));
                return taskPage() != nullptr;
            },
            "the task page after the battle", kBattleFrames);
    }
    CCDialog* finishDialog() {
        TaskPage* page = taskPage();
        return page && driver.stepUntil([&] { return page->getFinishDialog() != nullptr; }, "a finish dialog")
                   ? page->getFinishDialog()
                   : nullptr;
    }
    static CCNode* member(CCDialog* dialog, const char* name) {
        return dynamic_cast<CCNode*>(dialog->getCCBOwner()->getMemberVariable(name));
    }
    static std::string text(CCDialog* dialog, const char* name) { return UIDriver::labelText(member(dialog, name)); }
    void shot(const std::string& name) {
        ASSERT_TRUE(driver.step()) << driver.lastError();
        testsupport::HomePageTest::shoot(name);
    }
};

// The player has finished the first chapter's second task: its boss, the bridge troll, is open.
class ChapterEndTest : public TaskFinishTest {
protected:
    void prepareWorld() override {
        setTask(102, 100);
        setTask(103, 0);
    }
};

TEST_F(ChapterEndTest, TheBossTaskEndsTheChapterAndLeadsToTheNextMap) {
    ASSERT_TRUE(openTaskPage()) << driver.lastError();
    ASSERT_EQ(TaskModel::getInstance()->getCurrentTaskId(), 103u);
    CCNode* player = driver.findByMember("m_pUserInfoNode");
    ASSERT_NE(player, nullptr);
    const int moneyBefore = std::stoi(UIDriver::labelText(player->getChildByTag(TaskPage::kMoneyTag)));
    ASSERT_TRUE(executeBattleTask()) << driver.lastError();
    CCDialog* dialog = finishDialog();
    ASSERT_NE(dialog, nullptr) << driver.lastError();
    // Back from the won battle, the page's money is the role's with the boss's 30.
    player = driver.findByMember("m_pUserInfoNode");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(UIDriver::labelText(player->getChildByTag(TaskPage::kMoneyTag)), std::to_string(moneyBefore + 30));
    EXPECT_NE(member(dialog, "nextchapter"), nullptr) << "the chapter's dialog";
    EXPECT_EQ(member(dialog, "nexttask"), nullptr);
    EXPECT_EQ(text(dialog, "comment"), "Bridge Troll is done!");
    EXPECT_EQ(text(dialog, "exp"), "150");
    EXPECT_EQ(text(dialog, "money"), "30");
    // The boss tips name the chapter's special award; no card was won, so it stands as the award.
    ASSERT_TRUE(taskPage()->getBossTips()->isVisible());
    EXPECT_TRUE(member(dialog, "chapter_award1")->isVisible());
    EXPECT_TRUE(member(dialog, "chapter_award")->isVisible());
    EXPECT_FALSE(member(dialog, "drop_award")->isVisible());
    EXPECT_EQ(text(dialog, "chapter_award"), "Healing Potion");
    EXPECT_EQ(TaskModel::getInstance()->getCurrentTaskId(), 104u) << "the next chapter's first task";
    ASSERT_NO_FATAL_FAILURE(shot("task_chapter_finish.png"));

    // The line-up button sets the battle's two sides against each other over the dialog.
    ASSERT_TRUE(driver.tap(member(dialog, "lineup"))) << driver.lastError();
    BattleCompare* compare = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (compare = findInScene<BattleCompare>()) != nullptr; }, "the comparison"))
        << driver.lastError();
    EXPECT_EQ(compare->getParent(), dialog);
    EXPECT_NE(findUnder<CCNode>(compare, [](CCNode* node) { return UIDriver::labelText(node) == "Bridge Troll"; }),
              nullptr);
    ASSERT_NO_FATAL_FAILURE(shot("task_chapter_finish_compare.png"));
    ASSERT_TRUE(driver.tap(driver.findByText("Back"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<BattleCompare>() == nullptr; }, "the comparison gone"))
        << driver.lastError();

    // Chapter 2 lies on another map: its picture comes first, a touch leads to its first task.
    ASSERT_TRUE(driver.tap(member(dialog, "nextchapter"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlenextmap"; }, "the new map")) << driver.lastError();
    ASSERT_NO_FATAL_FAILURE(shot("task_new_map.png"));
    // A person sees the new land, a sky above hills, and the words that say a touch goes on.
    testsupport::LayoutCheck layout(driver);
    for (const testsupport::LayoutFinding& finding : layout.checkShown("battlenextmap"))
        ADD_FAILURE() << finding.line();
    EXPECT_NE(driver.findByText("Touch anywhere to go on"), nullptr);
    const CGSize window = UIScreen::mainScreen()->bounds().size;
    // Beside the words and below the notice band: the sky, and the hills at the foot.
    EXPECT_NE(driver.presentedColourAt(CGPointMake(window.width * 0.15, window.height * 0.35)),
              driver.presentedColourAt(CGPointMake(window.width * 0.15, window.height * 0.87)))
        << "the map's picture is one flat colour";
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(driver.stepUntil([&] { return taskPage() != nullptr; }, "the task page")) << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("m_pTitle")), "Lost Squire");
    EXPECT_EQ(taskPage()->getFinishDialog(), nullptr);
}

// The player has been through the first chapter and started the second; the first chapter's boss
// is played again at the second difficulty, so its end finishes a task, not a chapter.
class TaskEndTest : public TaskFinishTest {
protected:
    void prepareWorld() override {
        setTask(101, 100);
        setTask(102, 100);
        setTask(103, 0, 2);
        setTask(104, 33);
    }
};

TEST_F(TaskEndTest, AReplayedBossTaskEndsInTheTaskDialogAndTheRoundBanner) {
    ASSERT_TRUE(openTaskPage()) << driver.lastError();
    ASSERT_EQ(TaskModel::getInstance()->getCurrentTaskId(), 104u);
    // Back to the first chapter: the second map's chapters, the task maps, the first map's chapters.
    // Rows slide into their lists when these open; a second later they stand still.
    ASSERT_TRUE(tapAndAwait(
        driver.findByTagPath({kPageTag, 2, 30, 31}),
        [&] { return scene() == "taskchapterpage" && driver.findByText("Into the Mist"); },
        "the second map's chapters"))
        << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        driver.findByTagPath({kPageTag, 2, 1, 1}), [&] { return scene() == "taskmappage" && mainLayer<MapScene>(); },
        "the task maps"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(60)) << driver.lastError();
    MapScene* maps = mainLayer<MapScene>();
    ASSERT_NE(maps->entryOf(1), nullptr);
    ASSERT_TRUE(tapAndAwait(
        maps->entryOf(1), [&] { return scene() == "taskchapterpage" && driver.findByText("The Call"); },
        "the first map's chapters"))
        << driver.lastError();
    CCNode* cell = driver.findByText("The Call")->getParent();
    engine::CCMenu* cellMenu = findUnder<engine::CCMenu>(cell, [](engine::CCMenu*) { return true; });
    ASSERT_NE(cellMenu, nullptr);
    ASSERT_TRUE(driver.step(60)) << driver.lastError();
    ASSERT_TRUE(tapAndAwait(
        cellMenu->getChildByTag(1), [&] { return taskPage() != nullptr; }, "the task page"))
        << driver.lastError();
    ASSERT_EQ(TaskModel::getInstance()->getCurrentTaskId(), 103u);

    ASSERT_TRUE(executeBattleTask()) << driver.lastError();
    CCDialog* dialog = finishDialog();
    ASSERT_NE(dialog, nullptr) << driver.lastError();
    EXPECT_NE(member(dialog, "nexttask"), nullptr) << "the task's dialog";
    EXPECT_EQ(text(dialog, "comment"), "Bridge Troll is done!");
    EXPECT_EQ(text(dialog, "exp"), "150");
    EXPECT_EQ(text(dialog, "money"), "30");
    EXPECT_EQ(text(dialog, "drop_award"), "") << "nothing was won";
    ASSERT_NO_FATAL_FAILURE(shot("task_finish.png"));

    // Next: the dialog closes, the page moves to the next task and the round banner slides in.
    ASSERT_TRUE(driver.tap(member(dialog, "nexttask"))) << driver.lastError();
    TaskPage* page = taskPage();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getFinishDialog() == nullptr; }, "the dialog closed"))
        << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("m_pTitle")), "Lost Squire");
    CCNode* banner = page->getRoundNode();
    ASSERT_TRUE(banner->isVisible());
    auto* round = dynamic_cast<engine::CCLabelAtlas*>(banner->getChildByTag(1));
    ASSERT_NE(round, nullptr);
    EXPECT_STREQ(round->getString(), "1/5");
    ASSERT_NE(banner->getChildByTag(2), nullptr) << "the round's words";
    const engine::CCPoint start = banner->getPosition();
    ASSERT_TRUE(driver.step(30)) << driver.lastError();
    ASSERT_NO_FATAL_FAILURE(shot("task_round_banner.png"));
    EXPECT_GT(banner->getPositionX(), start.x) << "it slides in from the left";
    ASSERT_TRUE(driver.stepUntil([&] { return !banner->isVisible(); }, "the banner gone", 1200)) << driver.lastError();
    EXPECT_FLOAT_EQ(banner->getPositionX(), start.x + 400) << "back at its home";
    EXPECT_TRUE(page->getExecuteBtn()->isEnabled());
}

}  // namespace

namespace {

// The veteran account, 40 experience short of level 51, with the bridge troll open.
class VeteranLevelUpTest : public ChapterEndTest {
protected:
    VeteranLevelUpTest() { veteran = true; }
};

// Clicked on the window: the task page, its execute button, the battle tapped away; the won
// battle's experience fills the level and the level-up page comes once the battle is left.
TEST_F(VeteranLevelUpTest, TheBattleThatFillsTheLevelBringsTheLevelUpPage) {
    HomePage* homepage = mainLayer<HomePage>();
    ASSERT_NE(homepage, nullptr);
    CCNode* menu = homepage->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag);
    ASSERT_TRUE(driver.tapOnWindow(static_cast<CCNode*>(menu->getChildren()->objectAtIndex(0)))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return taskPage() != nullptr; }, "the task page")) << driver.lastError();
    engine::CCMenuItem* execute = taskPage()->getExecuteBtn();
    ASSERT_TRUE(driver.stepUntil([&] { return execute->isEnabled(); }, "the execute button", 1200))
        << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(execute)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlescene"; }, "the battle", 1200)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            if (scene() == "battlescene") driver.tapOnWindowAt(engine::CCPoint(320, 480));
            return scene() == "leveluppage";
        },
        "the level-up page", kBattleFrames))
        << driver.lastError();
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        EXPECT_EQ(world.world().state<brel::S2C_GetRole>().role().level(), 51u);
    }
    EXPECT_EQ(DataManager::getInstance()->getRoleInfo().level, 51);
    ASSERT_NO_FATAL_FAILURE(shot("veteran_levelup.png"));
}

}  // namespace
