// The demo world's task executions: count tasks move on, battle tasks are fought out between the
// line-up and the task's monsters, and the world's tasks, role and cards follow.
#include "devserver/BattleResolver.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "CommandTable.h"
#include "brel.pb.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

using devserver::Frame;
using devserver::World;

class BattleRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addBattleRules(world);
    }

    World::Replies execute(uint32_t id) {
        brel::C2S_ExecuteTask request;
        request.set_id(id);
        Frame frame;
        frame.command = CommandTable::instance().idOf("C2S_ExecuteTask");
        frame.body = request.SerializeAsString();
        return world.answer(frame);
    }
    // The answer among the replies (the role the task changed comes before it).
    static brel::S2C_ExecuteTask reply(const World::Replies& replies) {
        brel::S2C_ExecuteTask answer;
        auto found = std::find_if(replies.begin(), replies.end(),
                                  [](const Frame& frame) { return frame.command == brel::ID_S2C_ExecuteTask; });
        EXPECT_NE(found, replies.end());
        if (found != replies.end()) EXPECT_TRUE(answer.ParseFromString(found->body));
        return answer;
    }
    out_base::Task* task(uint32_t id) {
        for (out_base::Task& t : *world.state<brel::S2C_TaskList>().mutable_tasks())
            if (t.id() == id) return &t;
        return nullptr;
    }
    void setTask(uint32_t id, uint32_t progress) {
        out_base::Task* t = task(id);
        if (!t) t = world.state<brel::S2C_TaskList>().add_tasks();
        t->set_id(id);
        t->set_difficulty(1);
        t->set_progress(progress);
    }
    out_base::Role& role() { return *world.state<brel::S2C_GetRole>().mutable_role(); }
    static std::vector<uint32_t> commands(const World::Replies& replies) {
        std::vector<uint32_t> ids;
        for (const Frame& frame : replies) ids.push_back(frame.command);
        return ids;
    }

    World world;
};

TEST_F(BattleRulesTest, TheLineUpFightsWithItsKnightsTableValuesAtTheirLevels) {
    devserver::BattleResolver resolver;
    std::string error;
    ASSERT_TRUE(resolver.load(devserver::SourceDirectories::tables(), devserver::SourceDirectories::world(), error))
        << error;
    const devserver::BattleSide side = resolver.playerSide(world);
    // Slots 1-3 hold Arthur (level 12), Lancelot (10) and Gawain (8); the role's share is 5 a level.
    ASSERT_EQ(side.knights.size(), 3u);
    const uint32_t expected[][3] = {{1001, 84, 63}, {1002, 79, 59}, {1003, 74, 55}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(side.knights[i].knight_info_id(), expected[i][0]);
        EXPECT_EQ(side.knights[i].attack(), expected[i][1]);
        EXPECT_EQ(side.knights[i].defend(), expected[i][2]);
        EXPECT_EQ(side.knights[i].skill_info_ids_size(), 1);
    }
    EXPECT_EQ(side.attack(), 84u + 79 + 74 + 60);
    EXPECT_EQ(side.defend(), 63u + 59 + 55 + 60);
}

TEST_F(BattleRulesTest, AWonBattleTaskCarriesBothSidesAndOpensTheNextTask) {
    setTask(102, 100);
    const uint32_t energy = role().energy(), money = role().unsafe_money(), exp = role().exp();
    const World::Replies replies = execute(103);
    const brel::S2C_ExecuteTask answer = reply(replies);
    EXPECT_EQ(answer.ret(), 0u);
    EXPECT_EQ(answer.complete_type(), 2u);
    EXPECT_EQ(answer.progress(), 100u);
    EXPECT_EQ(answer.own().name(), role().name());
    EXPECT_EQ(answer.own().attack(), 297u);
    EXPECT_EQ(answer.opponent().name(), "Bridge Troll");
    EXPECT_EQ(answer.opponent().defend(), 80u + 70 + 60 + 40);
    EXPECT_GT(answer.own().attack(), answer.opponent().defend());
    EXPECT_EQ(answer.own_knight_size(), 3);
    ASSERT_EQ(answer.opponent_knight_size(), 3);
    EXPECT_EQ(answer.opponent_knight(0).skill_info_ids(0), 2002u);
    EXPECT_EQ(answer.exp(), 150u);
    EXPECT_EQ(answer.money(), 30u);
    EXPECT_EQ(role().energy(), energy - 2);
    EXPECT_EQ(role().unsafe_money(), money + 30);
    EXPECT_EQ(role().exp(), exp + 150);
    ASSERT_NE(task(103), nullptr);
    EXPECT_EQ(task(103)->progress(), 100u);
    ASSERT_NE(task(104), nullptr) << "the next chapter's first task is open";
    EXPECT_EQ(commands(replies),
              (std::vector<uint32_t>{brel::ID_S2C_GetRole, brel::ID_S2C_ExecuteTask, brel::ID_S2C_AddTask}))
        << "the role with the task's experience comes before the answer the task page shows it by";
}

// Experience that fills the level's need (100 times the level squared) brings the next level
// with what is left over; short of it the level stays.
TEST_F(BattleRulesTest, ExperienceThatFillsTheLevelBringsTheNextLevel) {
    struct Case {
        uint32_t level, exp;  // before the won battle, which gives 150
        uint32_t levelAfter, expAfter;
    };
    for (const Case& c : {Case{12, 14400 - 151, 12, 14399}, Case{12, 14400 - 150, 13, 0}, Case{45, 202460, 46, 110},
                          Case{60, 0, 60, 150}}) {
        setTask(102, 100);
        setTask(103, 0);
        role().set_level(c.level);
        role().set_exp(c.exp);
        ASSERT_EQ(reply(execute(103)).exp(), 150u);
        EXPECT_EQ(role().level(), c.levelAfter) << c.level << " " << c.exp;
        EXPECT_EQ(role().exp(), c.expAfter) << c.level << " " << c.exp;
    }
}

// The forest wolf gives Gawain to a player strong enough to beat it, and nothing to one who is not.
TEST_F(BattleRulesTest, AWonBattleWithADropGivesItsKnightBeforeTheAnswerNamesIt) {
    setTask(104, 100);
    setTask(105, 100);
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    const int before = cards.unequipped_knight_size();
    role().set_level(12);
    const World::Replies lost = execute(106);
    EXPECT_EQ(commands(lost), (std::vector<uint32_t>{brel::ID_S2C_GetRole, brel::ID_S2C_ExecuteTask}))
        << "no card for a lost battle";
    EXPECT_FALSE(reply(lost).has_card());
    EXPECT_EQ(cards.unequipped_knight_size(), before);

    role().set_level(30);
    const World::Replies won = execute(106);
    ASSERT_GE(won.size(), 3u);
    ASSERT_EQ(won[0].command, uint32_t(brel::ID_S2C_AddCard));
    EXPECT_EQ(won[1].command, uint32_t(brel::ID_S2C_GetRole));
    brel::S2C_AddCard added;
    ASSERT_TRUE(added.ParseFromString(won[0].body));
    ASSERT_EQ(added.unequipped_knight_size(), 1);
    EXPECT_EQ(added.unequipped_knight(0).knight_info_id(), 1003u);
    ASSERT_EQ(cards.unequipped_knight_size(), before + 1);
    EXPECT_EQ(cards.unequipped_knight(before).id(), added.unequipped_knight(0).id());
    brel::S2C_ExecuteTask answer;
    ASSERT_EQ(won[2].command, uint32_t(brel::ID_S2C_ExecuteTask));
    ASSERT_TRUE(answer.ParseFromString(won[2].body));
    EXPECT_EQ(answer.progress(), 100u);
    EXPECT_EQ(answer.card().id(), added.unequipped_knight(0).id());
    EXPECT_EQ(answer.card().type(), 0u);
}

TEST_F(BattleRulesTest, AStrongerMonsterWinsAndTheTaskStaysWhereItWas) {
    setTask(108, 100);
    const uint32_t money = role().unsafe_money();
    const brel::S2C_ExecuteTask answer = reply(execute(109));
    EXPECT_EQ(answer.ret(), 0u);
    EXPECT_EQ(answer.progress(), 0u);
    EXPECT_LT(answer.own().attack(), answer.opponent().defend());
    EXPECT_EQ(answer.exp(), 0u);
    EXPECT_EQ(role().unsafe_money(), money);
    ASSERT_NE(task(109), nullptr);
    EXPECT_EQ(task(109)->progress(), 0u);
    EXPECT_EQ(task(110), nullptr);
}

TEST_F(BattleRulesTest, CountTasksStepOnAndRefusalsChangeNothing) {
    // Task 102 of the world stands at 33 of 100, three steps to go.
    const brel::S2C_ExecuteTask counted = reply(execute(102));
    EXPECT_EQ(counted.ret(), 0u);
    EXPECT_EQ(counted.complete_type(), 1u);
    EXPECT_EQ(counted.progress(), 66u);
    EXPECT_FALSE(counted.has_own());
    EXPECT_EQ(counted.own_knight_size(), 0);
    EXPECT_EQ(task(102)->progress(), 66u);

    struct Case {
        const char* name;
        uint32_t task;
        uint32_t energy;
        uint32_t ret;
    };
    const Case cases[] = {
        {"a task whose front task is not done", 103, 40, brel::RET_ERROR},
        {"a task the table does not have", 999, 40, brel::RET_ERROR},
        {"not enough energy", 102, 1, brel::RET_ENERGY_IS_NOT_ENOUGH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role().set_energy(c.energy);
        const World::Replies replies = execute(c.task);
        EXPECT_EQ(reply(replies).ret(), c.ret);
        EXPECT_EQ(replies.size(), 1u);
        EXPECT_EQ(role().energy(), c.energy);
        EXPECT_EQ(task(102)->progress(), 66u);
        EXPECT_EQ(task(103), nullptr);
    }
}

}  // namespace
