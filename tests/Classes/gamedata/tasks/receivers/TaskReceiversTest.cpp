#include "TaskReceivers.h"
#include "NotificationIds.h"

#include "DataManager.h"
#include "GameServices.h"
#include "IBattleStarter.h"
#include "IGuideSteps.h"
#include "QorvLanguage.h"
#include "TaskModel.h"
#include "brel.pb.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

struct RecordingBattles : IBattleStarter {
    std::vector<std::pair<uint32_t, bool>> tasks;  // (task id, boss at the first difficulty)
    void playGuide(const brel::S2C_Guide&) override {}
    void playLoot(const brel::S2C_Loot&) override {}
    void playArena(const brel::S2C_Arena&) override {}
    void playExecuteTask(const brel::S2C_ExecuteTask& message, bool boss) override {
        tasks.push_back({message.id(), boss});
    }
};

struct TaskState {
    uint32_t id, difficulty, progress;
};

// The guide at a step of its own: one that waits for a task to be executed, or another.
struct GuideAt : IGuideSteps {
    int step = 0;
    bool waitsForTask = false;
    void initWithGuideId(int) override {}
    void setWeakGuideGroups(const std::string&) override {}
    int getCurrentGuideId() const override { return step; }
    bool isTaskGuideStep() const override { return waitsForTask; }
    void setGuideAward(const GuideAwardInfo&) override {}
};

class TaskReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerTaskReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        GameServices::setBattles(&battles);
    }
    void TearDown() override {
        GameServices::setBattles(nullptr);
        TaskModel::destroyInstance();
        GameStateTest::TearDown();
    }
    void deliverList(const std::vector<TaskState>& states) {
        brel::S2C_TaskList list;
        for (const TaskState& state : states) {
            out_base::Task* task = list.add_tasks();
            task->set_id(state.id);
            task->set_difficulty(state.difficulty);
            task->set_progress(state.progress);
        }
        deliver(brel::ID_S2C_TaskList, list);
    }
    // (map 1, map 2, chapter 1, chapter 2)
    std::vector<int> statuses() const {
        return {model->getMapStatus(1), model->getMapStatus(2), model->getChapterStatus(1), model->getChapterStatus(2)};
    }

    RecordingBattles battles;
    TaskModel* model = TaskModel::getInstance();
};

TEST_F(TaskReceiversTest, TheListChoosesTheCurrentTaskAndTheMapStates) {
    struct Case {
        const char* name;
        std::vector<TaskState> tasks;
        TaskState current;  // id 0: none
        std::vector<int> statuses;
    };
    const std::vector<Case> cases = {
        {"empty", {}, {0, 1, 0}, {1, 1, 1, 1}},
        {"the highest task is played on", {{101, 5, 100}, {102, 1, 40}}, {102, 1, 40}, {2, 1, 2, 1}},
        {"a full task at a low difficulty is played again", {{101, 1, 100}}, {101, 1, 100}, {2, 1, 2, 1}},
        {"a done chapter's boss leads into the next chapter",
         {{101, 5, 100}, {102, 5, 100}},
         {103, 1, 0},
         {2, 1, 3, 1}},
        {"a new map completes the one before", {{101, 5, 100}, {102, 5, 100}, {103, 2, 0}}, {103, 2, 0}, {3, 2, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskModel::destroyInstance();
        model = TaskModel::getInstance();
        observer.clear();
        deliverList(c.tasks);
        EXPECT_EQ(c.tasks.size(), model->getTaskCount());
        EXPECT_EQ(c.current.id, model->getCurrentTaskId());
        EXPECT_EQ(c.current.difficulty, model->getCurrentDifficulty());
        EXPECT_EQ(c.current.progress, model->getCurrentProgress());
        EXPECT_EQ(c.statuses, statuses());
        EXPECT_EQ(std::vector<int>{kTaskListLoaded}, observer.ids());
    }
    EXPECT_EQ(0, model->getMapStatus(9));  // a map the tables do not know
    EXPECT_TRUE(connection.requests.empty());
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(TaskReceiversTest, AddedTasksUpdateTheStatesQuietly) {
    deliverList({{101, 5, 100}, {102, 5, 100}});
    observer.clear();
    brel::S2C_AddTask added;
    out_base::Task* task = added.add_task();
    task->set_id(103);
    task->set_difficulty(1);
    deliver(brel::ID_S2C_AddTask, added);
    ASSERT_NE(nullptr, model->getTask(103));
    EXPECT_EQ(1u, model->getTask(103)->getDifficulty());
    EXPECT_EQ((std::vector<int>{3, 2, 3, 2}), statuses());
    EXPECT_EQ(nullptr, model->getTask(104));
    EXPECT_EQ(3u, model->getTaskCount());  // the missing lookup added nothing
    EXPECT_TRUE(observer.ids().empty());
}

TEST_F(TaskReceiversTest, AnExecutionMovesTheCurrentTaskOnAndStartsTheBattle) {
    deliverList({{101, 5, 100}, {102, 1, 40}});
    observer.clear();
    brel::S2C_ExecuteTask result;
    result.set_ret(0);
    result.set_id(102);
    result.set_progress(70);
    result.set_exp(12);
    result.mutable_card()->set_id(55);
    result.mutable_card()->set_type(1);
    deliver(brel::ID_S2C_ExecuteTask, result);
    EXPECT_EQ(70u, model->getTask(102)->getProgress());
    EXPECT_EQ(70u, model->getCurrentProgress());
    ASSERT_NE(nullptr, model->getExecuteResult());
    EXPECT_EQ(12u, model->getExecuteResult()->exp);
    EXPECT_EQ(55u, model->getExecuteResult()->card_id);
    EXPECT_EQ(1u, model->getExecuteResult()->card_type);
    // 102 is the chapter's boss, played at the first difficulty.
    EXPECT_EQ((std::vector<std::pair<uint32_t, bool>>{{102, true}}), battles.tasks);
    EXPECT_EQ(std::vector<int>{kTaskExecuted}, observer.ids());

    result.set_id(101);  // an earlier task: not the boss, and it becomes the current task
    result.set_progress(100);
    result.clear_card();
    deliver(brel::ID_S2C_ExecuteTask, result);
    EXPECT_EQ(101u, model->getCurrentTaskId());
    EXPECT_EQ(5u, model->getCurrentDifficulty());
    EXPECT_EQ(0u, model->getExecuteResult()->card_id);
    EXPECT_FALSE(battles.tasks.back().second);
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(TaskReceiversTest, AFailedExecutionChangesNothingAndTellsThePages) {
    struct Case {
        uint32_t ret;
        std::vector<std::string> tips;
        std::vector<int> errors;
    };
    const std::vector<Case> cases = {
        {1, {QorvLanguage::getInstance()->getText(11003)}, {}},
        {7, {}, {7}},
    };
    ASSERT_EQ("not enough strength", cases[0].tips[0]);
    deliverList({{101, 1, 40}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ret);
        observer.clear();
        ui.tips.clear();
        ui.errors.clear();
        brel::S2C_ExecuteTask result;
        result.set_ret(c.ret);
        result.set_id(101);
        result.set_progress(90);
        deliver(brel::ID_S2C_ExecuteTask, result);
        EXPECT_EQ(40u, model->getTask(101)->getProgress());
        EXPECT_EQ(nullptr, model->getExecuteResult());
        EXPECT_EQ(c.tips, ui.tips);
        EXPECT_EQ(c.errors, ui.errors);
        EXPECT_EQ(std::vector<int>{kTaskExecuteFailed}, observer.ids());
    }
    EXPECT_TRUE(battles.tasks.empty());
}

// Executing the current task sends it, then the guide's step when that step waits for a task;
// without the energy the task costs, the energy purchase is offered and nothing goes out.
TEST_F(TaskReceiversTest, ExecutingSendsTheTaskAndTheGuideStepWaitingForIt) {
    deliverList({{101, 1, 0}});
    ASSERT_EQ(model->getCurrentTaskId(), 101u);
    ASSERT_GT(model->getEnergyCost(), 0);
    GuideAt guide;
    guide.step = 11;
    GameServices::setGuide(&guide);
    const struct {
        int energy;
        bool waitsForTask;
        std::vector<uint32_t> sent;
        std::vector<int> purchases;
    } cases[] = {{100, false, {brel::ID_C2S_ExecuteTask}, {}},
                 {100, true, {brel::ID_C2S_ExecuteTask, brel::ID_C2S_Guide}, {}},
                 {0, true, {}, {1}}};
    for (const auto& c : cases) {
        DataManager::getInstance()->getRoleInfo().energy = c.energy;
        guide.waitsForTask = c.waitsForTask;
        connection.requests.clear();
        ui.purchases.clear();
        EXPECT_EQ(model->executeCurrentTask(), c.purchases.empty()) << c.energy << " " << c.waitsForTask;
        EXPECT_EQ(connection.commands(), c.sent) << c.energy << " " << c.waitsForTask;
        EXPECT_EQ(ui.purchases, c.purchases);
        if (c.sent.empty() || connection.requests.size() != c.sent.size()) continue;
        brel::C2S_ExecuteTask task;
        ASSERT_TRUE(task.ParseFromString(connection.requests[0].body));
        EXPECT_EQ(task.id(), 101u);
        if (c.sent.size() < 2) continue;
        brel::C2S_Guide step;
        ASSERT_TRUE(step.ParseFromString(connection.requests[1].body));
        EXPECT_EQ(step.guide_info_id(), 11u);
        EXPECT_EQ(step.guide_group_id(), 0u);
    }
    GameServices::setGuide(nullptr);
}

}  // namespace
}  // namespace gamestate_test
