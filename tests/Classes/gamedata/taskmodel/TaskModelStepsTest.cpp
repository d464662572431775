// How the campaign moves on, what a task costs and pays and how its awards read, over the test
// program's tables: tasks 101 (4 rounds) and 102 (the boss battle) in chapter 1 on map 1, task
// 103 (a battle) in chapter 2 on map 2, the campaign's last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardAttributeUnit.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "TaskModel.h"
#include "brel.pb.h"
#include "out_base.pb.h"

namespace {

struct TaskState {
    uint32_t id, progress, difficulty;
};

class TaskModelStepsTest : public testing::Test {
protected:
    void TearDown() override {
        TaskModel::destroyInstance();
        DataManager::destroyInstance();
    }
    void give(const std::vector<TaskState>& tasks) {
        for (const TaskState& task : tasks) model->setTaskState(task.id, task.progress, task.difficulty);
    }
    void play(uint32_t id, uint32_t progress, uint32_t itemId = 0) {
        brel::S2C_ExecuteTask reply;
        reply.set_ret(0);
        reply.set_id(id);
        reply.set_progress(progress);
        reply.set_item_id(itemId);
        bool boss = false;
        model->applyExecuteResult(reply, boss);
    }
    TaskModel* model = TaskModel::getInstance();
};

TEST_F(TaskModelStepsTest, CostsAndAwardsGrowWithTheDifficulty) {
    EXPECT_EQ(model->getEnergyCost(), 0) << "no current task";
    EXPECT_EQ(model->getProgressStep(), 0);
    const struct {
        uint32_t task, difficulty;
        int cost, exp, money, step;
    } cases[] = {
        {101, 1, 10, 10, 7, 25},  // won by rounds: each difficulty above the first multiplies by 1.5
        {101, 2, 15, 15, 7, 25},  {101, 3, 22, 22, 7, 25}, {101, 4, 33, 33, 7, 25},
        {102, 3, 14, 14, 9, 100},  // a battle: by 1.2, truncated at each step (10, 12, 14)
        {102, 5, 19, 19, 9, 100}, {103, 1, 5, 3, 1, 100},  {103, 6, 10, 3, 1, 100},
    };
    for (const auto& c : cases) {
        model->setTaskState(c.task, 0, c.difficulty);
        ASSERT_TRUE(model->setCurrentTask(c.task));
        EXPECT_EQ(model->getEnergyCost(), c.cost) << c.task << " at " << c.difficulty;
        EXPECT_EQ(model->getExpAward(), c.exp) << c.task << " at " << c.difficulty;
        EXPECT_EQ(model->getMoneyAward(), c.money) << c.task << " at " << c.difficulty;
        EXPECT_EQ(model->getProgressStep(), c.step) << c.task;
    }
}

TEST_F(TaskModelStepsTest, AFinishedBattleTaskMovesTheCampaignOn) {
    const struct {
        const char* name;
        std::vector<TaskState> tasks;
        uint32_t played;
        bool finished;
        int state;
        bool newMap;
        uint32_t current;
    } cases[] = {
        {"the next chapter is fresh on a new map",
         {{101, 100, 5}, {102, 100, 5}, {103, 0, 1}},
         102,
         true,
         TaskModel::kAfterChapterFinished,
         true,
         103},
        {"the next chapter was played before",
         {{101, 100, 5}, {102, 100, 5}, {103, 40, 1}},
         102,
         true,
         TaskModel::kAfterTaskFinished,
         false,
         103},
        {"the next task has not come yet: back to the unfinished boss",
         {{101, 100, 5}, {102, 100, 1}},
         102,
         true,
         TaskModel::kAfterTaskFinished,
         false,
         102},
        {"the campaign's last task goes back to an unfinished one",
         {{101, 60, 2}, {102, 100, 5}, {103, 100, 5}},
         103,
         true,
         TaskModel::kAfterNothing,
         false,
         101},
        {"the campaign's last task with nothing left stays",
         {{101, 100, 5}, {102, 100, 5}, {103, 100, 5}},
         103,
         true,
         TaskModel::kAfterNothing,
         false,
         103},
        {"a battle short of 100", {{101, 100, 5}, {102, 60, 1}}, 102, false, TaskModel::kAfterNothing, false, 102},
        {"a task won by rounds", {{101, 100, 1}}, 101, false, TaskModel::kAfterNothing, false, 101},
    };
    for (const auto& c : cases) {
        TaskModel::destroyInstance();
        model = TaskModel::getInstance();
        give(c.tasks);
        ASSERT_TRUE(model->setCurrentTask(c.played)) << c.name;
        EXPECT_EQ(model->prepareNextStep(), c.finished) << c.name;
        EXPECT_EQ(model->getAfterState(), c.state) << c.name;
        EXPECT_EQ(model->isMapChanged(), c.newMap) << c.name;
        EXPECT_EQ(model->getCurrentTaskId(), c.current) << c.name;
        EXPECT_TRUE(model->getTask(c.played)) << c.name << ": a finished task stays in the map";
    }
}

TEST_F(TaskModelStepsTest, AnUnfinishedTaskWithADropShowsItsProgress) {
    give({{101, 0, 1}});
    ASSERT_TRUE(model->setCurrentTask(101));
    play(101, 25, 77);
    EXPECT_FALSE(model->prepareNextStep());
    EXPECT_EQ(model->getAfterState(), TaskModel::kAfterProgress);
    play(101, 50);
    EXPECT_FALSE(model->prepareNextStep());
    EXPECT_EQ(model->getAfterState(), TaskModel::kAfterNothing);
}

TEST_F(TaskModelStepsTest, AResultForgetsThePreviousCard) {
    brel::S2C_ExecuteTask reply;
    reply.set_ret(0);
    reply.set_id(101);
    reply.set_progress(25);
    reply.mutable_card()->set_id(9);
    reply.mutable_card()->set_type(1);
    bool boss = false;
    model->applyExecuteResult(reply, boss);
    ASSERT_NE(model->getExecuteResult(), nullptr);
    EXPECT_EQ(model->getExecuteResult()->card_id, 9u);
    EXPECT_EQ(model->getExecuteResult()->card_type, 1u);
    reply.clear_card();
    reply.set_exp(40);
    model->applyExecuteResult(reply, boss);
    EXPECT_EQ(model->getExecuteResult()->card_id, 0u);
    EXPECT_EQ(model->getExecuteResult()->card_type, 0u);
    EXPECT_EQ(model->getExecuteResult()->exp, 40u);
}

TEST_F(TaskModelStepsTest, NewMapsBossesAndAChaptersUnfinishedTask) {
    EXPECT_FALSE(model->isCurrentTaskNewMapStart()) << "no current task";
    const struct {
        uint32_t task, progress;
        bool newMap;
    } starts[] = {{101, 0, true}, {103, 0, true}, {103, 50, false}, {102, 0, false}};
    for (const auto& c : starts) {
        model->setTaskState(c.task, c.progress, 1);
        ASSERT_TRUE(model->setCurrentTask(c.task));
        EXPECT_EQ(model->isCurrentTaskNewMapStart(), c.newMap) << c.task << " at " << c.progress;
    }

    EXPECT_EQ(model->getBossTaskFrom(101), 102);
    EXPECT_EQ(model->getBossTaskFrom(102), 102);
    EXPECT_EQ(model->getBossTaskFrom(103), -1);
    EXPECT_EQ(model->getBossTaskFrom(100), -1) << "an id outside the table";
    EXPECT_TRUE(model->isChapterLastTask(102));
    EXPECT_FALSE(model->isChapterLastTask(101));
    EXPECT_FALSE(model->isChapterLastTask(103)) << "the campaign's last task has no next task";

    TaskModel::destroyInstance();
    model = TaskModel::getInstance();
    const struct {
        std::vector<TaskState> tasks;
        uint32_t unfinished;
    } chapters[] = {
        {{{101, 100, 3}, {102, 40, 3}}, 102},
        {{{101, 100, 3}, {102, 100, 3}}, 0},  // played through at a low difficulty: nothing short of 100
        {{{101, 50, 1}, {102, 100, 5}}, 101},
    };
    for (const auto& c : chapters) {
        give(c.tasks);
        EXPECT_EQ(model->getUnfinishedTaskInChapter(1), c.unfinished);
        EXPECT_EQ(model->getUnfinishedTaskInChapter(2), 0u) << "the player has no task there";
    }
}

TEST_F(TaskModelStepsTest, AwardDescriptionsNameEachBonusThatIsThere) {
    const struct {
        int exp, additionalExp, equipExp, money, additionalMoney, equipMoney;
        const char* text;
    } cases[] = {
        {100, 0, 0, 50, 0, 0, "11009:100,50"},         {100, 0, 0, 50, 5, 0, "11010:100,50,5"},
        {100, 0, 0, 50, 0, 6, "11011:100,50,6"},       {100, 0, 0, 50, 5, 6, "11012:100,50,5,6"},
        {100, 3, 0, 50, 0, 0, "11013:100,3,50"},       {100, 3, 0, 50, 0, 6, "11015:100,3,50,6"},
        {100, 0, 4, 50, 0, 0, "11017:100,4,50"},       {100, 0, 4, 50, 5, 6, "11020:100,4,50,5,6"},
        {100, 3, 4, 50, 0, 0, "11021:100,3,4,50"},     {100, 3, 4, 50, 5, 0, "11022:100,3,4,50,5"},
        {100, 3, 4, 50, 5, 6, "11024:100,3,4,50,5,6"}, {0, 0, 0, 0, 0, 0, "11009:0,0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TaskModel::getAwardDescription(c.exp, c.additionalExp, c.equipExp, c.money, c.additionalMoney,
                                                 c.equipMoney),
                  c.text);
    }
}

TEST_F(TaskModelStepsTest, AnAwardsNameIsTheItemsBeforeTheCards) {
    EXPECT_EQ(TaskModel::getAwardName(0, 0, 0), std::make_pair(int(TaskModel::kNoAward), std::string()));
    EXPECT_EQ(TaskModel::getAwardName(0, 5, 0).first, TaskModel::kNoAward) << "a knight the player does not hold";
    out_base::Item item;
    item.set_id(31);
    item.set_item_info_id(501);
    item.set_stack_size(1);
    DataManager::getInstance()->addItem(item);
    EXPECT_EQ(TaskModel::getAwardName(0, 0, 31), std::make_pair(int(TaskModel::kItemAward), std::string("Elixir")));
    EXPECT_EQ(TaskModel::getAwardName(1, 8, 31).first, TaskModel::kItemAward);
    EXPECT_EQ(TaskModel::getAwardName(0, 0, 32).first, TaskModel::kNoAward) << "an item the player does not hold";
}

TEST_F(TaskModelStepsTest, AnEquipmentsAwardReadsByItsOwnKind) {
    out_base::Equipment horse;
    horse.set_id(41);
    horse.set_level(1);
    horse.set_equipment_info_id(601);
    DataManager::getInstance()->addEquipment(horse, 0);
    const EquipmentInfo* held = DataManager::getInstance()->findEquipmentById(41);
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held->getValueString(), CardAttributeUnit::getEquipmentValueComment(3, held->getValue()));
    // The award calls it card type 1; the horse's own kind decides how its value reads.
    TaskModel::AwardData* award = TaskModel::createAwardData(TaskModel::createAwardDictionary(1, 41, 0));
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->name, "Swift Steed");
    EXPECT_EQ(award->type, 3);
    EXPECT_EQ(award->valueText, CardAttributeUnit::getEquipmentValueComment(3, held->getValue()));
    EXPECT_EQ(award->attributeIcon, CardAttributeUnit::getEquipAttributeIconNameByType(3));
    EXPECT_EQ(TaskModel::getAwardName(1, 41, 0),
              std::make_pair(int(TaskModel::kEquipmentAward), std::string("Swift Steed")));
}

TEST(CardAttributeUnitTest, AKnightsAttributeIcons) {
    EXPECT_EQ(CardAttributeUnit::getKnightAttributeIconNameByType(1), "icon_attr_attack.png");
    EXPECT_EQ(CardAttributeUnit::getKnightAttributeIconNameByType(2), "icon_attr_defense.png");
    for (int type : {0, 3, 7, 40})
        EXPECT_EQ(CardAttributeUnit::getKnightAttributeIconNameByType(type),
                  CardAttributeUnit::getEquipAttributeIconNameByType(type))
            << type;
}

}  // namespace
