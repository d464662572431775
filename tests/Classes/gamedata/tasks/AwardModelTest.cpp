// The award module's goals as the model keeps them: which goals show (after another goal, from a
// role level, always), in which order a tab lists them and what the badges count.
#include "AwardModel.h"

#include "AwardInfo.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "RoleInfo.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "testsupport/TempTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Unit {
    uint32_t id;
    uint32_t progress;
    bool claimed;
};

// Goals: 51 (daily, target 10) as the other tests of the program know it; 61 and 62 achievements
// after goal 51; 63 from level 20; 64 "other", target 1000; 65 of a type no tab names.
void loadGoals() {
    ConfigDataManager* config = ConfigDataManager::getInstance();
    loadTempTable({{{"id", "51"}, {"type", "1"}, {"process_value", "10"}},
                   {{"id", "61"}, {"type", "2"}, {"process_value", "3"}, {"limit_type", "1"}, {"limit_value", "51"}},
                   {{"id", "62"}, {"type", "2"}, {"process_value", "4"}, {"limit_type", "1"}, {"limit_value", "51"}},
                   {{"id", "63"}, {"type", "1"}, {"process_value", "2"}, {"limit_type", "2"}, {"limit_value", "20"}},
                   {{"id", "64"}, {"type", "3"}, {"process_value", "1000"}},
                   {{"id", "65"}, {"type", "7"}, {"process_value", "1"}}},
                  [config](const std::string& path) { return config->loadAwardCfgs(path); });
}

brel::S2C_GetAwardModuleList goalList(const std::vector<Unit>& units, uint32_t ret = 0) {
    brel::S2C_GetAwardModuleList message;
    message.set_ret(ret);
    for (const Unit& unit : units) {
        out_base::AwardUnit* award = message.add_awards();
        award->set_award_info_id(unit.id);
        award->set_complete_num(unit.progress);
        award->set_get_awarded(unit.claimed);
    }
    return message;
}

std::vector<int> idsOf(engine::CCArray* list) {
    std::vector<int> ids;
    for (unsigned i = 0; i < list->count(); ++i)
        ids.push_back(static_cast<AwardInfo*>(list->objectAtIndex(i))->cfg->id);
    return ids;
}

class AwardModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadGoals();
        DataManager::getInstance()->getRoleInfo().level = 10;
    }
    void TearDown() override { AwardModel::getInstance()->clear(); }
    AwardModel* model() { return AwardModel::getInstance(); }
};

TEST_F(AwardModelTest, GoalsShowByTheirLimits) {
    struct Case {
        const char* name;
        int level;
        std::vector<Unit> units;
        std::vector<int> listed;  // all tabs, finished first
    };
    const std::vector<Case> cases = {
        // 61 and 62 wait for 51 (target 10): not listed by the server, they stay hidden until 51 is done.
        {"nothing listed, level 10", 10, {}, {51, 64, 65}},
        {"the level opens goal 63", 20, {}, {51, 63, 64, 65}},
        // Listed before 51, 61 is judged by its own progress (3 of 3); 62 (1 of 4) is not shown.
        {"before its prerequisite, by its own progress",
         10,
         {{61, 3, false}, {62, 1, false}, {51, 2, false}},
         {61, 51, 64, 65}},
        // Listed after an unfinished 51, 61 is judged by 51's progress and stays hidden.
        {"after its prerequisite, by the prerequisite", 10, {{51, 2, false}, {61, 3, false}}, {51, 64, 65}},
        {"after a finished prerequisite", 10, {{51, 10, false}, {61, 0, false}}, {51, 61, 62, 64, 65}},
        {"a finished, claimed goal is never listed", 10, {{51, 12, true}, {64, 1000, false}}, {64, 61, 62, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager::getInstance()->getRoleInfo().level = c.level;
        model()->initWithMessage(goalList(c.units));
        EXPECT_EQ(c.listed, idsOf(model()->getAwardList(AwardModel::kAllTypes)));
    }
}

TEST_F(AwardModelTest, TabsCountTheirFinishedUnclaimedGoals) {
    model()->initWithMessage(
        goalList({{51, 10, false}, {61, 3, false}, {62, 4, true}, {64, 999, false}, {65, 1, false}}));
    EXPECT_EQ(3, model()->getTipsCount());
    EXPECT_EQ(3, model()->getFinishedCount(AwardModel::kAllTypes));  // 51, 61 and 65 of type 7
    EXPECT_EQ(1, model()->getFinishedCount(1));
    EXPECT_EQ(1, model()->getFinishedCount(2));
    EXPECT_EQ(0, model()->getFinishedCount(3));
    EXPECT_EQ(0, model()->getFinishedCount(9));
    EXPECT_EQ((std::vector<int>{61}), idsOf(model()->getAwardList(2)));
    EXPECT_TRUE(idsOf(model()->getAwardList(9)).empty());
}

TEST_F(AwardModelTest, AFailedListChangesNothing) {
    model()->initWithMessage(goalList({{51, 10, false}}));
    model()->initWithMessage(goalList({}, 1));
    EXPECT_EQ(1, model()->getTipsCount());
    const AwardInfo* goal = model()->findAwardInfo(1, 51);
    ASSERT_NE(nullptr, goal);
    EXPECT_EQ(10u, goal->complete_num);
}

TEST_F(AwardModelTest, TheListHoldsCopies) {
    model()->initWithMessage(goalList({{51, 4, false}}));
    engine::CCArray* list = model()->getAwardList(1);
    ASSERT_EQ(1u, list->count());
    static_cast<AwardInfo*>(list->objectAtIndex(0))->complete_num = 10;
    EXPECT_EQ(4u, model()->findAwardInfo(1, 51)->complete_num);
}

}  // namespace
