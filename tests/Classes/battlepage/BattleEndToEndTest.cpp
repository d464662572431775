// A battle reached as a player reaches it: the demo account on its home page executes the chapter's
// boss task against the demo world, which fights it out; the battle plays exchange by exchange on
// the manual clock to its outcome, a tap leaves it, and a lost battle leaves its result dialog.
// The task page is not in this build yet: the execution goes out through the client's own sender
// from the home page, as the task page's button sends it.
#include <gtest/gtest.h>

#include "BattleAnimationPage.h"
#include "BattleCompare.h"
#include "BattleDataModel.h"
#include "BattleResultDialog.h"
#include "FightingData.h"
#include "SceneManager.h"
#include "SenderWrapper.h"
#include "SimpleAudioEngine.h"
#include "TaskModel.h"
#include "UIKit/UIAlertView.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace {

using testsupport::UIDriver;

const int kBattleFrames = 3000;

class BattleEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        // The player has finished the chapter's second task: its boss task is open.
        setTask(102, 100);
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        SceneManager::getInstance()->relogin(false);
        ASSERT_TRUE(testsupport::enterHomePage(driver, world.frameKey())) << driver.lastError();
        while (UIAlertView* alert = driver.visibleAlert())
            ASSERT_TRUE(driver.answerAlert(alert->buttonTitles().front()));
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    void setTask(uint32_t id, uint32_t progress) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        brel::S2C_TaskList& tasks = world.world().state<brel::S2C_TaskList>();
        for (out_base::Task& task : *tasks.mutable_tasks()) {
            if (task.id() != id) continue;
            task.set_progress(progress);
            return;
        }
        out_base::Task* added = tasks.add_tasks();
        added->set_id(id);
        added->set_difficulty(1);
        added->set_progress(progress);
    }
    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    size_t executions() {
        size_t n = 0;
        for (const devserver::Frame& frame : world.server().game().received())
            n += frame.command == uint32_t(brel::ID_C2S_ExecuteTask);
        return n;
    }
    BattleAnimationPage* battlePage() {
        engine::CCScene* running = driver.runningScene();
        return running ? dynamic_cast<BattleAnimationPage*>(running->getChildByTag(1)) : nullptr;
    }
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
    BattleResultDialog* resultDialog() {
        engine::CCScene* running = driver.runningScene();
        if (!running) return nullptr;
        for (unsigned i = 0; i < running->getChildrenCount(); ++i)
            if (auto* dialog = dynamic_cast<BattleResultDialog*>(running->getChildren()->objectAtIndex(i)))
                return dialog;
        return nullptr;
    }

    // Executes the task and plays its battle to the outcome; shots of its start and middle are
    // saved under the prefix.
    void fight(uint32_t task, const std::string& prefix) {
        const size_t before = executions();
        ASSERT_EQ(SenderWrapper::getInstance()->sendExecuteTask(task), 1);
        ASSERT_TRUE(driver.stepUntil([&] { return executions() > before; }, "the execution at the world"));
        ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlescene" && battlePage(); }, "the battle scene", 900))
            << driver.lastError();
        BattleAnimationPage* page = battlePage();
        ASSERT_TRUE(driver.saveFrame(home.file("shots/" + prefix + "_start.png"))) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil(
            [&] { return page->getFightingData(!page->ownAttacks())->index >= 1 || page->isFinished(); },
            "the second exchange", kBattleFrames))
            << driver.lastError();
        ASSERT_TRUE(driver.saveFrame(home.file("shots/" + prefix + "_middle.png"))) << driver.lastError();
        ASSERT_TRUE(
            driver.stepUntil([&] { return page->getClickToContinue()->isVisible(); }, "the outcome", kBattleFrames))
            << driver.lastError();
        EXPECT_TRUE(page->isFinished());
        ASSERT_TRUE(driver.saveFrame(home.file("shots/" + prefix + "_outcome.png"))) << driver.lastError();
        EXPECT_TRUE(std::filesystem::exists(home.file("shots/" + prefix + "_outcome.png")));
    }
    bool tapMember(BattleResultDialog* dialog, const char* name) {
        engine::CCNode* node =
            dynamic_cast<engine::CCNode*>(dialog->getInnerDialog()->getCCBOwner()->getMemberVariable(name));
        return node && driver.tap(node);
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(BattleEndToEndTest, AWonBossTaskPlaysItsExchangesAndReturnsToTheHomePage) {
    ASSERT_EQ(scene(), "homepage");
    ASSERT_NO_FATAL_FAILURE(fight(103, "battle"));
    BattleAnimationPage* page = battlePage();
    EXPECT_EQ(label("m_pOwnName"), world.world().state<brel::S2C_GetRole>().role().name());
    EXPECT_EQ(label("m_pOpponentName"), "Bridge Troll");
    EXPECT_TRUE(page->ownAttacks());
    EXPECT_EQ(page->getOwnTotal(), 297u);
    EXPECT_EQ(page->getOpponentTotal(), 250u);
    EXPECT_EQ(page->getFightingData(false)->currentValue(), 0u) << "every monster was spent";
    EXPECT_EQ(BattleDataModel::getInstance()->getResultKind(), 0) << "a won task battle has no result dialog";

    // A tap anywhere leaves the battle for the page below it.
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "the home page again")) << driver.lastError();
    EXPECT_EQ(resultDialog(), nullptr);
    EXPECT_EQ(TaskModel::getInstance()->getTask(103)->getProgress(), 100u);
}

TEST_F(BattleEndToEndTest, ALostBattleLeavesItsResultDialogWithTheComparison) {
    // The dragon is out of reach of the demo line-up.
    setTask(108, 100);
    ASSERT_NO_FATAL_FAILURE(fight(109, "lost_battle"));
    EXPECT_FALSE(BattleDataModel::getInstance()->isWin());
    EXPECT_EQ(BattleDataModel::getInstance()->getResultKind(), 101);
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage" && resultDialog(); }, "the result dialog"))
        << driver.lastError();
    BattleResultDialog* dialog = resultDialog();
    EXPECT_EQ(UIDriver::labelText(driver.findByText("Defeated. Strengthen your line-up and try again.")),
              "Defeated. Strengthen your line-up and try again.");
    ASSERT_TRUE(driver.saveFrame(home.file("shots/battle_result.png"))) << driver.lastError();

    ASSERT_TRUE(tapMember(dialog, "onLineUp")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("The Dragon") != nullptr; }, "the comparison"))
        << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(home.file("shots/battle_compare.png"))) << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByText("Back"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("The Dragon") == nullptr; }, "the comparison gone"))
        << driver.lastError();

    ASSERT_TRUE(tapMember(dialog, "onClose")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return resultDialog() == nullptr; }, "the dialog closed")) << driver.lastError();
    EXPECT_EQ(scene(), "homepage");
}

}  // namespace
