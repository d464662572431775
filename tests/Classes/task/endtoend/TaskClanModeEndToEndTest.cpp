// The task page in clan mode against the demo world: the player's clan, "Iron Oaks", stands at its
// second chapter's task, "Guard the Oaks", at 40 %. The player enters the chapter from the home
// page: the clan icon, the development button and the chapter's row.
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageTest.h"

#include "BossTips.h"
#include "SeptTaskDataManager.h"
#include "TaskPage.h"
#include "brel.pb.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"

#include <mutex>

namespace {

using engine::CCNode;
using testsupport::UIDriver;

const int kClanIconTag = 3;
// The level at which the clan's pages are open.
const int kClanLevel = 40;

class TaskClanModeTest : public testsupport::HomePageTest {
protected:
    void prepareWorld() override { world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(kClanLevel); }
    // The clan icon of the home page, the clan page's development button and the chapter's row: its
    // open task becomes current and the task page opens in clan mode.
    bool enterClanChapter(const std::string& chapter) {
        return tapChapter(chapter) && driver.stepUntil([&] { return page() != nullptr; }, "the clan task page");
    }
    bool tapChapter(const std::string& chapter) {
        CCNode* row = nullptr;
        auto rowShown = [&] {
            CCNode* title = driver.findByText(chapter);
            row = title ? title->getParent() : nullptr;
            return row != nullptr;
        };
        return testsupport::tapFunctionIcon(driver, kClanIconTag) &&
               driver.stepUntil([&] { return scene() == "sept_main_page"; }, "the clan page") &&
               driver.stepUntil([&] { return driver.findByText("Iron Oaks Lv2") != nullptr; }, "the clan's name") &&
               tapMember("m_pDevelopBtn") &&
               driver.stepUntil([&] { return scene() == "sept_develop_page"; }, "the development page") &&
               driver.stepUntil(rowShown, "the chapter " + chapter) &&
               driver.stepUntil([] { return SeptTaskDataManager::getInstance()->findTask(2) != nullptr; },
                                "the clan's tasks") &&
               driver.tap(driver.findByMemberUnder(row, "m_pEnterBtn"));
    }
    TaskPage* page() { return scene() == "sept_task_page" ? mainLayer<TaskPage>() : nullptr; }
    std::string info(int tag) {
        CCNode* node = driver.findByMember("m_pTaskInfoNode");
        return UIDriver::labelText(node ? node->getChildByTag(tag) : nullptr);
    }
    brel::C2S_ExecuteSeptTask lastExecution() {
        const std::vector<brel::C2S_ExecuteSeptTask> sent = received<brel::C2S_ExecuteSeptTask>();
        return sent.empty() ? brel::C2S_ExecuteSeptTask() : sent.back();
    }
};

TEST_F(TaskClanModeTest, TheClansTaskIsShownAndExecutedWithItsRewards) {
    ASSERT_TRUE(enterClanChapter("The Border Road")) << driver.lastError();
    TaskPage* clanPage = page();
    EXPECT_TRUE(clanPage->isClanMode());
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("m_pTitle")), "Guard the Oaks");
    EXPECT_EQ(UIDriver::labelText(driver.findByMember("m_pChapter")), "Chapter 2");
    EXPECT_EQ(info(TaskPage::kCostTag), "2");
    EXPECT_EQ(info(TaskPage::kExpRewardTag), "30");
    EXPECT_EQ(info(TaskPage::kMoneyRewardTag), "20");
    EXPECT_EQ(info(TaskPage::kProgressTag), "40%");
    EXPECT_EQ(info(TaskPage::kExpTag), "900/1000") << "the clan's contribute within its thousand";
    EXPECT_EQ(info(TaskPage::kClanContributeTag), "300");
    EXPECT_EQ(info(TaskPage::kClanExploitTag), "0");
    EXPECT_FALSE(clanPage->getBossTips()->isVisible());
    EXPECT_FALSE(driver.findByMember("m_pCurDifficulty")->isVisible());
    // The bars and the player's line are named, as on the campaign's task page.
    for (const char* caption : {"Progress", "Clan", "Energy", "Lv", "$"}) {
        CCNode* shown = driver.findByText(caption);
        EXPECT_TRUE(shown && UIDriver::isShown(shown)) << caption;
    }
    ASSERT_NO_FATAL_FAILURE(shoot("sept_task_page.png"));

    engine::CCMenuItem* execute = clanPage->getExecuteBtn();
    ASSERT_TRUE(driver.stepUntil([&] { return execute->isEnabled(); }, "the execute button")) << driver.lastError();
    ASSERT_TRUE(driver.tap(execute)) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_ExecuteSeptTask>()) << driver.lastError();
    EXPECT_EQ(lastExecution().id(), 2u);
    EXPECT_EQ(receivedCount(brel::ID_C2S_ExecuteTask), 0u) << "not the campaign's task";
    // The playback names the clan's rewards in turn after the bars.
    for (const char* text : {"Clan contribute +30", "Energy -2", "Contribute +30", "Exploit +30"}) {
        ASSERT_TRUE(
            driver.stepUntil([&] { return UIDriver::labelText(clanPage->getFloatingText()) == text; }, text, 1200))
            << driver.lastError();
    }
    ASSERT_NO_FATAL_FAILURE(shoot("sept_task_playback.png"));
    ASSERT_TRUE(driver.stepUntil([&] { return clanPage->isLiveStats(); }, "the end of the playback", 1200))
        << driver.lastError();
    EXPECT_TRUE(execute->isEnabled());
    EXPECT_EQ(info(TaskPage::kProgressTag), "60%");
    EXPECT_EQ(info(TaskPage::kClanContributeTag), "330");
    EXPECT_EQ(SeptTaskDataManager::getInstance()->findTask(2)->getProgress(), 60);
}

// The third chapter needs a clan of level 3; the demo clan is of level 2.
// The clan's third chapter has an open task, but the clan is below the chapter's level.
class TaskClanLevelTest : public TaskClanModeTest {
protected:
    void prepareWorld() override {
        TaskClanModeTest::prepareWorld();
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        out_base::SeptTask* opened = world.world().state<brel::S2C_GetSeptTask>().add_sept_task();
        opened->set_id(4);
        opened->set_status(2);
        opened->set_progress(0);
    }
};

TEST_F(TaskClanLevelTest, AChapterAboveTheClansLevelIsRefusedEvenWithAnOpenTask) {
    ASSERT_TRUE(tapChapter("The Iron Keep")) << driver.lastError();
    EXPECT_TRUE(tipShown("The clan needs level 3 for this chapter")) << driver.lastError();
    EXPECT_EQ(scene(), "sept_develop_page");
    EXPECT_EQ(receivedCount(brel::ID_C2S_ExecuteSeptTask), 0u);
}

}  // namespace
