// A battle reached as a player reaches it: the demo account opens the task page from its home page
// and taps execute on the chapter's boss task; the demo world fights it out, the battle plays
// exchange by exchange on the manual clock to its outcome and a tap leaves it: a won battle for the
// task page, a lost one for its result dialog there, and a battle that won a card for the award
// scene showing that card.
#include <gtest/gtest.h>

#include "BattleAnimationPage.h"
#include "CCDirector.h"
#include "BattleCompare.h"
#include "BattleDataModel.h"
#include "BattleResultDialog.h"
#include "UIKit/UIWindowInput.h"
#include "AwardScene.h"
#include "FightingData.h"
#include "HomePage.h"
#include "SceneManager.h"
#include "ServerNoticeInfo.h"
#include "SimpleAudioEngine.h"
#include "TaskModel.h"
#include "TaskPage.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIScreen.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using testsupport::UIDriver;

const int kBattleFrames = 3000;

class BattleEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(world.start()) << world.error(); }
    // The world as the test needs it (by default the player has finished the chapter's second task:
    // its boss task is open), then the road to the home page.
    void enterHomePage(const std::function<void()>& prepare = nullptr) {
        setTask(102, 100);
        setTask(103, 0);
        if (prepare) prepare();
        ASSERT_TRUE(testsupport::startAtHomePage(driver, world.clientOptions(home.file("home")))) << driver.lastError();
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

    TaskPage* taskPage() {
        engine::CCScene* running = driver.runningScene();
        return running ? dynamic_cast<TaskPage*>(running->getChildByTag(1)) : nullptr;
    }
    // The campaign's button is the first of the home page's function menu.
    bool openTaskPage() {
        engine::CCScene* running = driver.runningScene();
        auto* homepage = running ? dynamic_cast<HomePage*>(running->getChildByTag(1)) : nullptr;
        engine::CCNode* menu = homepage ? homepage->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag) : nullptr;
        if (!menu || !driver.tap(static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(0)))) return false;
        return driver.stepUntil([&] { return scene() == "taskscene" && taskPage(); }, "the task page", 1200);
    }

    // Taps execute on the task page's current task, which must be this one, and plays its battle to
    // the outcome; shots of its start and middle are saved under the prefix.
    // The description panels stand a margin inside the screen, not against its edges.
    void expectPanelsClearOfTheEdges() {
        const float kMargin = 10;
        const engine::CCSize screen = engine::CCDirector::sharedDirector()->getWinSize();
        for (const char* member : {"m_pOwnDescNode", "m_pOpponentDescNode"}) {
            engine::CCNode* panel = driver.findByMember(member);
            ASSERT_NE(panel, nullptr) << member;
            ASSERT_GT(panel->getChildrenCount(), 0u) << member;
            auto* plate = static_cast<engine::CCNode*>(panel->getChildren()->objectAtIndex(0));
            const engine::CCRect box = plate->boundingBox();
            const engine::CCPoint low = panel->convertToWorldSpace(box.origin);
            const engine::CCPoint high = panel->convertToWorldSpace(engine::CCPoint(box.getMaxX(), box.getMaxY()));
            EXPECT_GE(low.x, kMargin) << member;
            EXPECT_LE(high.x, screen.width - kMargin) << member;
        }
    }
    void fight(uint32_t task, const std::string& prefix) {
        ASSERT_TRUE(openTaskPage()) << driver.lastError();
        ASSERT_EQ(TaskModel::getInstance()->getCurrentTaskId(), task);
        engine::CCMenuItem* execute = taskPage()->getExecuteBtn();
        // The boss speaks first: the button comes back when the speech has popped out.
        ASSERT_TRUE(driver.stepUntil([&] { return execute->isEnabled(); }, "the execute button", 1200))
            << driver.lastError();
        const size_t before = executions();
        ASSERT_TRUE(driver.tap(execute)) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return executions() > before; }, "the execution at the world"));
        brel::C2S_ExecuteTask sent;
        for (const devserver::Frame& frame : world.server().game().received())
            if (frame.command == uint32_t(brel::ID_C2S_ExecuteTask)) {
                ASSERT_TRUE(sent.ParseFromString(frame.body));
            }
        EXPECT_EQ(sent.id(), task);
        ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlescene" && battlePage(); }, "the battle scene", 900))
            << driver.lastError();
        BattleAnimationPage* page = battlePage();
        ASSERT_TRUE(driver.saveFrame(home.file("shots/" + prefix + "_start.png"))) << driver.lastError();
        expectPanelsClearOfTheEdges();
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
    // The comparison over the running scene, or null.
    BattleCompare* comparison() {
        std::vector<engine::CCNode*> pending;
        if (engine::CCScene* running = driver.runningScene()) pending.push_back(running);
        for (size_t i = 0; i < pending.size(); ++i) {
            if (auto* compare = dynamic_cast<BattleCompare*>(pending[i])) return compare;
            for (unsigned c = 0; c < pending[i]->getChildrenCount(); ++c)
                pending.push_back(static_cast<engine::CCNode*>(pending[i]->getChildren()->objectAtIndex(c)));
        }
        return nullptr;
    }
    // Of the points of a grid over the window that none of the comparison's own nodes covers, the
    // share that shows the colour of its backdrop. The banner of the server's notices passes over
    // every page and dialog, the comparison too: what it covers is left out.
    double backdropShare(BattleCompare* compare) {
        std::vector<engine::CCRect> boxes;
        ServerNoticeInfo* banner = ServerNoticeInfo::getInstance();
        if (banner && banner->getParent()) boxes.push_back(driver.pixelRectOnWindow(banner));
        std::vector<engine::CCNode*> pending{compare};
        for (size_t i = 0; i < pending.size(); ++i) {
            engine::CCNode* node = pending[i];
            if (!node->isVisible()) continue;
            // The layers and the button menu span the window: their nodes are what covers it.
            const bool backdrop = node == compare || node == compare->getRootNode() ||
                                  dynamic_cast<engine::CCLayerColor*>(node) || dynamic_cast<engine::CCMenu*>(node);
            if (!backdrop) boxes.push_back(driver.pixelRectOnWindow(node));
            for (unsigned c = 0; c < node->getChildrenCount(); ++c)
                pending.push_back(static_cast<engine::CCNode*>(node->getChildren()->objectAtIndex(c)));
        }
        const CGRect window = UIScreen::mainScreen()->bounds();
        const CGFloat scale = UIScreen::mainScreen()->scale();
        int beside = 0, shown = 0;
        for (CGFloat y = 10; y < window.size.height; y += 20)
            for (CGFloat x = 10; x < window.size.width; x += 20) {
                const engine::CCPoint pixel(float(x * scale), float(y * scale));
                if (std::any_of(boxes.begin(), boxes.end(),
                                [&](const engine::CCRect& box) { return box.containsPoint(pixel); }))
                    continue;
                ++beside;
                const uint32_t colour = driver.presentedColourAt(CGPointMake(x, y));
                const int r = int(colour >> 24), g = int(colour >> 16 & 0xff), b = int(colour >> 8 & 0xff);
                shown += std::abs(r - 0x14) < 8 && std::abs(g - 0x1a) < 8 && std::abs(b - 0x26) < 8;
            }
        return beside ? double(shown) / beside : 0;
    }
    static engine::CCNode* findLabelUnder(engine::CCNode* root, const std::string& text) {
        if (!root) return nullptr;
        if (UIDriver::labelText(root) == text) return root;
        for (unsigned c = 0; c < root->getChildrenCount(); ++c)
            if (engine::CCNode* found =
                    findLabelUnder(static_cast<engine::CCNode*>(root->getChildren()->objectAtIndex(c)), text))
                return found;
        return nullptr;
    }
    // What the layout check finds on the nodes under the root (the running scene when null), one
    // finding a line.
    std::string layoutFindings(const std::string& page, engine::CCNode* root = nullptr) {
        testsupport::LayoutCheck check(driver);
        std::string lines;
        for (const testsupport::LayoutFinding& finding :
             root ? check.checkUnder(root, page) : check.checkRunningScene(page))
            lines += finding.line() + "\n";
        return lines;
    }
    bool tapMember(BattleResultDialog* dialog, const char* name) {
        engine::CCNode* node = dynamic_cast<engine::CCNode*>(dialog->boundMember(name));
        return node && driver.tap(node);
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(BattleEndToEndTest, AWonBossTaskPlaysItsExchangesAndReturnsToTheTaskPage) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage());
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
    EXPECT_EQ(layoutFindings("battle outcome"), "");
    // Each side's counter of its heroes ("1/3") stands after the word that says what it counts.
    for (const char* counter : {"m_pOwnHeroNum", "m_pOpponentHeroNum"}) {
        const engine::CCRect shown = driver.pixelRectOnWindow(driver.findByMember(counter));
        engine::CCNode* caption = nullptr;
        std::vector<engine::CCNode*> pending{page};
        for (size_t i = 0; i < pending.size(); ++i) {
            if (UIDriver::labelText(pending[i]) == "Heroes") {
                const engine::CCRect box = driver.pixelRectOnWindow(pending[i]);
                const float row = (box.getMinY() + box.getMaxY()) / 2;
                if (box.getMaxX() <= shown.getMinX() + 1 && box.getMaxX() > shown.getMinX() - 30 &&
                    row > shown.getMinY() && row < shown.getMaxY())
                    caption = pending[i];
            }
            for (unsigned c = 0; c < pending[i]->getChildrenCount(); ++c)
                pending.push_back(static_cast<engine::CCNode*>(pending[i]->getChildren()->objectAtIndex(c)));
        }
        EXPECT_NE(caption, nullptr) << counter;
    }

    // A tap anywhere leaves the battle for the page below it, where the chapter is done.
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "taskscene" && taskPage(); }, "the task page again"))
        << driver.lastError();
    EXPECT_EQ(resultDialog(), nullptr);
    EXPECT_EQ(TaskModel::getInstance()->getTask(103)->getProgress(), 100u);
    ASSERT_TRUE(driver.stepUntil([&] { return taskPage()->getFinishDialog() != nullptr; }, "the chapter's end"))
        << driver.lastError();
}

TEST_F(BattleEndToEndTest, ALostBattleLeavesItsResultDialogWithTheComparison) {
    // The dragon is out of reach of the demo line-up.
    ASSERT_NO_FATAL_FAILURE(enterHomePage([&] {
        setTask(108, 100);
        setTask(109, 0);
    }));
    ASSERT_NO_FATAL_FAILURE(fight(109, "lost_battle"));
    EXPECT_FALSE(BattleDataModel::getInstance()->isWin());
    EXPECT_EQ(BattleDataModel::getInstance()->getResultKind(), 101);
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "taskscene" && resultDialog(); }, "the result dialog"))
        << driver.lastError();
    BattleResultDialog* dialog = resultDialog();
    EXPECT_EQ(UIDriver::labelText(driver.findByText("Defeated. Strengthen your line-up and try again.")),
              "Defeated. Strengthen your line-up and try again.");
    ASSERT_TRUE(driver.saveFrame(home.file("shots/battle_result.png"))) << driver.lastError();

    // The task page below names the dragon too: the comparison is known by its upper panel's name.
    ASSERT_TRUE(tapMember(dialog, "onLineUp")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return comparison() != nullptr; }, "the comparison")) << driver.lastError();
    EXPECT_NE(findLabelUnder(comparison(), "The Dragon"), nullptr);
    ASSERT_TRUE(driver.saveFrame(home.file("shots/battle_compare.png"))) << driver.lastError();
    // It hides the result dialog and the page it was opened over: beside its own rows and buttons
    // a person sees its backdrop, not the dialog's texts between them.
    EXPECT_GT(backdropShare(comparison()), 0.9);
    EXPECT_EQ(layoutFindings("battle comparison", comparison()), "");
    // Each number of a side's panel stands after the word that says what it counts.
    for (const char* caption : {"Lv", "Attack", "Defence", "Heroes"})
        EXPECT_NE(findLabelUnder(comparison(), caption), nullptr) << caption;
    // The hero's picture shows through the frame drawn round it, not the frame's grey.
    engine::CCNode* heroName = nullptr;
    for (const char* name : {"Arthur", "Lancelot", "Gawain", "Percival", "Tristan"})
        if (!heroName) heroName = findLabelUnder(comparison(), name);
    ASSERT_NE(heroName, nullptr);
    const engine::CCRect frame = driver.pixelRectOnWindow(heroName->getParent());
    const CGFloat scale = UIScreen::mainScreen()->scale();
    EXPECT_NE(driver.presentedColourAt(CGPointMake((frame.getMinX() + frame.getMaxX()) / 2 / scale,
                                                   (frame.getMinY() + frame.getMaxY()) / 2 / scale)) >>
                  8,
              0x505060u);
    ASSERT_TRUE(driver.tap(driver.findByText("Back"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return comparison() == nullptr; }, "the comparison gone")) << driver.lastError();

    // Escape presses its close button.
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return resultDialog() == nullptr; }, "the dialog closed by Escape"))
        << driver.lastError();
    EXPECT_EQ(scene(), "taskscene");
    EXPECT_EQ(taskPage()->getFinishDialog(), nullptr) << "a lost battle ends nothing";
}

// The forest wolf gives the knight Gawain to whoever beats it, which a player of level 30 does.
TEST_F(BattleEndToEndTest, ABattleThatWonACardEndsInTheAwardSceneShowingIt) {
    ASSERT_NO_FATAL_FAILURE(enterHomePage([&] {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(30);
        setTask(104, 100);
        setTask(105, 100);
        setTask(106, 0);
    }));
    ASSERT_NO_FATAL_FAILURE(fight(106, "card_battle"));
    EXPECT_TRUE(BattleDataModel::getInstance()->isWin());
    EXPECT_TRUE(BattleDataModel::getInstance()->hasAward());
    const brel::S2C_GetCard& cards = world.world().state<brel::S2C_GetCard>();
    ASSERT_GT(cards.unequipped_knight_size(), 0);
    EXPECT_EQ(cards.unequipped_knight(cards.unequipped_knight_size() - 1).knight_info_id(), 1003u);

    driver.tapAt(engine::CCPoint(320, 480));
    AwardScene* award = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            engine::CCScene* running = driver.runningScene();
            award = running ? dynamic_cast<AwardScene*>(running->getChildByTag(1)) : nullptr;
            return scene() == "awardscene" && award;
        },
        "the award scene", 1200))
        << driver.lastError();
    engine::CCNode* panel = award->getRootNode()->getChildByTag(1);
    EXPECT_EQ(UIDriver::labelText(panel->getChildByTag(1)), "Gawain");
    EXPECT_EQ(UIDriver::labelText(award->getRootNode()->getChildByTag(2)->getChildByTag(1)),
              "Gawain, knight of the demo realm.");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->getChildByTag(4 + i)->isVisible(), i < 3) << "star " << i;
    ASSERT_TRUE(driver.stepUntil([&] { return award->isTouchOn(); }, "the award's opening")) << driver.lastError();
    ASSERT_TRUE(driver.step()) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(home.file("shots/card_award.png"))) << driver.lastError();

    // A touch closes it, back to the task page, whose chapter is done with the knight as its award.
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "taskscene" && taskPage(); }, "the task page again"))
        << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return taskPage()->getFinishDialog() != nullptr; }, "the chapter's end"))
        << driver.lastError();
    CCDialog* finish = taskPage()->getFinishDialog();
    EXPECT_EQ(
        UIDriver::labelText(dynamic_cast<engine::CCNode*>(finish->getCCBOwner()->getMemberVariable("chapter_award"))),
        "Knight: Gawain");
    ASSERT_TRUE(driver.saveFrame(home.file("shots/card_chapter_finish.png"))) << driver.lastError();
}

}  // namespace
