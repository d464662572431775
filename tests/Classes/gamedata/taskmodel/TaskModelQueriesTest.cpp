// What the task pages ask of the campaign, over the test program's two maps: tasks 101 and 102
// (the boss) in chapter 1 on map 1, task 103 in chapter 2 on map 2.
#include <gtest/gtest.h>

#include "TaskModel.h"

namespace {

class TaskModelQueriesTest : public testing::Test {
protected:
    void TearDown() override { TaskModel::destroyInstance(); }
    TaskModel* model = TaskModel::getInstance();
};

TEST_F(TaskModelQueriesTest, ChaptersBossesAndNewMaps) {
    EXPECT_EQ(model->getChapterIdsOfMap(1), std::vector<int>{1});
    EXPECT_EQ(model->getChapterIdsOfMap(2), std::vector<int>{2});
    EXPECT_TRUE(model->getChapterIdsOfMap(9).empty());
    EXPECT_EQ(model->getBossTaskFrom(101), 102);
    EXPECT_EQ(model->getBossTaskFrom(102), 102);
    EXPECT_EQ(model->getBossTaskFrom(103), -1);

    ASSERT_TRUE(model->setCurrentTask(101));
    EXPECT_TRUE(model->isCurrentTaskNewMapStart()) << "the fresh first task of the first map";
    ASSERT_TRUE(model->setCurrentTask(103));
    EXPECT_TRUE(model->isCurrentTaskNewMapStart()) << "its front task lies on another map";
    model->setTaskState(103, 50, 1);
    ASSERT_TRUE(model->setCurrentTask(103));
    EXPECT_FALSE(model->isCurrentTaskNewMapStart()) << "already started";
}

TEST_F(TaskModelQueriesTest, AChaptersCurrentTaskAndItsProgress) {
    int done = -1, stars = -1;
    EXPECT_EQ(model->getUnfinishedTaskInChapter(1), 0u);
    EXPECT_FALSE(model->getTaskChildAndDifficulty(101, done, stars));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(stars, 1);

    model->setTaskState(101, 100, 5);  // played through
    model->setTaskState(102, 40, 3);
    EXPECT_EQ(model->getUnfinishedTaskInChapter(1), 102u);
    EXPECT_EQ(model->getUnfinishedTaskInChapter(2), 0u);
    EXPECT_TRUE(model->getTaskChildAndDifficulty(102, done, stars));
    EXPECT_EQ(done, 9);
    EXPECT_EQ(stars, 3);
}

}  // namespace
