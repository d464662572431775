#include <gtest/gtest.h>

#include "SeptTaskDataManager.h"
#include "SeptTechnologyConfig.h"
#include "SeptTechnologyDataManager.h"
#include "brel.pb.h"

namespace {

out_base::SeptTask task(uint32_t id, uint32_t status, uint32_t progress = 0) {
    out_base::SeptTask record;
    record.set_id(id);
    record.set_status(status);
    record.set_progress(progress);
    return record;
}

void execute(uint32_t id, uint32_t progress) {
    brel::S2C_ExecuteSeptTask result;
    result.set_ret(0);
    result.set_id(id);
    result.set_progress(progress);
    SeptTaskDataManager::getInstance()->setExecuteResult(result);
}

class SeptTaskDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override { tasks->reset(); }
    SeptTaskDataManager* tasks = SeptTaskDataManager::getInstance();
};

TEST_F(SeptTaskDataManagerTest, ChaptersFollowTheirLastChangedTask) {
    ASSERT_EQ(3u, tasks->getChapterList().size());
    SeptChapterInfo* first = tasks->getChapterAt(0);
    EXPECT_EQ(1, first->getChapterId());
    EXPECT_EQ(nullptr, tasks->getChapterAt(3));
    struct Case {
        uint32_t id, status, progress;
        int completed, percent;
    };
    const Case steps[] = {
        {11, 2, 0, 0, 50},     // the two-stage task open: half way
        {11, 3, 100, 1, 100},  // done
        {11, 3, 60, 1, 100},   // completed short of 100: left as it was
        {12, 2, 10, 0, 0},     // a stepped task open
        {99, 2, 0, 0, 0},      // a task without a row changes no chapter
    };
    for (const Case& c : steps) {
        tasks->addOrUpdateTask(task(c.id, c.status, c.progress));
        EXPECT_EQ(c.completed, first->completed) << c.id << "/" << c.status;
        EXPECT_EQ(c.percent, first->percent) << c.id << "/" << c.status;
    }
    EXPECT_EQ(0, tasks->getChapterAt(1)->percent);
}

TEST_F(SeptTaskDataManagerTest, ChapterCompletionAndOpening) {
    EXPECT_TRUE(tasks->isChapterCompleted(3));  // no tasks at all
    EXPECT_FALSE(tasks->isChapterOpened(1));
    tasks->addOrUpdateTask(task(11, 3, 100));
    EXPECT_TRUE(tasks->isChapterOpened(1));
    EXPECT_FALSE(tasks->isChapterCompleted(1));  // 12 not reported yet
    tasks->addOrUpdateTask(task(12, 3, 100));
    EXPECT_TRUE(tasks->isChapterCompleted(1));
    EXPECT_FALSE(tasks->isChapterOpened(2));
    tasks->updateTask(task(21, 2));  // unknown: ignored
    EXPECT_EQ(nullptr, tasks->findTask(21));
}

TEST_F(SeptTaskDataManagerTest, TheCurrentTaskAndItsSteps) {
    tasks->addOrUpdateTask(task(11, 3, 100));
    tasks->addOrUpdateTask(task(12, 2, 0));
    tasks->addOrUpdateTask(task(21, 2, 0));
    tasks->selectOpenTaskOfChapter(1);
    EXPECT_EQ(12, tasks->getCurrentTaskId());
    EXPECT_EQ(33, tasks->getProgressStep());  // 100 / 3
    EXPECT_FALSE(tasks->isTwoStageTask(12));
    EXPECT_TRUE(tasks->isTwoStageTask(11));

    tasks->advanceCurrentTask();  // not finished yet
    EXPECT_EQ(12, tasks->getCurrentTaskId());
    execute(12, 100);
    EXPECT_EQ(100, tasks->getCurrentTaskProgress());
    tasks->advanceCurrentTask();
    EXPECT_EQ(21, tasks->getCurrentTaskId());
    EXPECT_EQ(100, tasks->getProgressStep());  // stepped with one step

    execute(11, 100);  // executing another task makes it the current one
    EXPECT_EQ(11, tasks->getCurrentTaskId());
    EXPECT_EQ(100, tasks->getProgressStep());  // two-stage
    execute(77, 5);                            // not known: the current task stays
    EXPECT_EQ(11, tasks->getCurrentTaskId());
    EXPECT_EQ(0, tasks->getExecuteResult()->getCompleteType());

    tasks->setResetPrice(30);
    tasks->reset();
    EXPECT_EQ(nullptr, tasks->findTask(11));
    EXPECT_EQ(nullptr, tasks->getExecuteResult());
    EXPECT_EQ(30, tasks->getResetPrice());
    EXPECT_EQ(11, tasks->getCurrentTaskId());
}

out_base::SeptTechnology technology(uint32_t techId, uint32_t infoId) {
    out_base::SeptTechnology record;
    record.set_tech_id(techId);
    record.set_info_id(infoId);
    record.set_is_active(1);
    return record;
}

TEST(SeptTechnologyDataManagerTest, UpgradesRefillInPlace) {
    SeptTechnologyDataManager* store = SeptTechnologyDataManager::getInstance();
    store->add(technology(3, 301));
    store->add(technology(4, 999));
    store->addOrUpdate(technology(3, 302));
    store->addOrUpdate(technology(5, 301));
    ASSERT_EQ(3u, store->getCount());
    EXPECT_EQ(302, store->getAt(0)->getInfoId());
    ASSERT_NE(nullptr, store->getAt(0)->getTechnologyCfg());
    EXPECT_EQ(2, store->getAt(0)->getTechnologyCfg()->tech_level);
    EXPECT_EQ(nullptr, store->findByTechId(4)->getTechnologyCfg());
    EXPECT_EQ(5, store->getAt(2)->getTechId());
    EXPECT_EQ(nullptr, store->getAt(3));
    EXPECT_EQ(nullptr, store->findByTechId(6));
    store->clear();
    EXPECT_EQ(0u, store->getCount());
}

}  // namespace
