// The demo world's clan task chain: an open task steps on by its row, credits the clan and the
// player and costs energy; its end opens the next task; what cannot be executed changes nothing.
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "CommandTable.h"
#include "brel.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using devserver::Frame;
using devserver::World;

class SeptTaskRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addSeptTaskRules(world);
    }
    World::Replies execute(uint32_t id) {
        brel::C2S_ExecuteSeptTask request;
        request.set_id(id);
        Frame frame;
        frame.command = CommandTable::instance().idOf("C2S_ExecuteSeptTask");
        frame.body = request.SerializeAsString();
        return world.answer(frame);
    }
    // The answer is the last reply: the stores it names come first.
    static brel::S2C_ExecuteSeptTask answerOf(const World::Replies& replies) {
        brel::S2C_ExecuteSeptTask answer;
        EXPECT_FALSE(replies.empty());
        if (!replies.empty()) {
            EXPECT_EQ(replies.back().command, uint32_t(brel::ID_S2C_ExecuteSeptTask));
            EXPECT_TRUE(answer.ParseFromString(replies.back().body));
        }
        return answer;
    }
    out_base::SeptTask* task(uint32_t id) {
        for (out_base::SeptTask& t : *world.state<brel::S2C_GetSeptTask>().mutable_sept_task())
            if (t.id() == id) return &t;
        return nullptr;
    }
    out_base::Role& role() { return *world.state<brel::S2C_GetRole>().mutable_role(); }
    out_base::Sept& clan() { return *world.state<brel::S2C_Sept>().mutable_sm(); }
    static std::vector<uint32_t> commands(const World::Replies& replies) {
        std::vector<uint32_t> ids;
        for (const Frame& frame : replies) ids.push_back(frame.command);
        return ids;
    }

    World world;
};

TEST_F(SeptTaskRulesTest, TheOpenTaskStepsOnAndCreditsTheClanAndThePlayer) {
    // Task 2, "Guard the Oaks", stands at 40 of 100 in five steps: 2 energy, 30 contribute, 20 money.
    const uint32_t energy = role().energy(), money = role().unsafe_money();
    const uint32_t contribute = clan().contribute(), mine = clan().my_contribute();
    const World::Replies replies = execute(2);
    const brel::S2C_ExecuteSeptTask answer = answerOf(replies);
    EXPECT_EQ(answer.ret(), 0u);
    EXPECT_EQ(answer.progress(), 60u);
    EXPECT_EQ(answer.contribute(), 30u);
    EXPECT_EQ(answer.money(), 20u);
    EXPECT_EQ(task(2)->progress(), 60u);
    EXPECT_EQ(task(2)->status(), 2u);
    EXPECT_EQ(role().energy(), energy - 2);
    EXPECT_EQ(role().unsafe_money(), money + 20);
    EXPECT_EQ(clan().contribute(), contribute + 30);
    EXPECT_EQ(clan().my_contribute(), mine + 30);
    EXPECT_EQ(commands(replies), (std::vector<uint32_t>{brel::ID_S2C_SetSeptTask, brel::ID_S2C_Sept,
                                                        brel::ID_S2C_GetRole, brel::ID_S2C_ExecuteSeptTask}));
}

TEST_F(SeptTaskRulesTest, TheTasksLastStepCompletesItAndOpensTheNext) {
    task(2)->set_progress(80);
    const World::Replies replies = execute(2);
    EXPECT_EQ(answerOf(replies).progress(), 100u);
    EXPECT_EQ(task(2)->status(), 3u);
    ASSERT_NE(task(3), nullptr);
    EXPECT_EQ(task(3)->status(), 2u);
    EXPECT_EQ(task(3)->progress(), 0u);
    EXPECT_EQ(commands(replies),
              (std::vector<uint32_t>{brel::ID_S2C_SetSeptTask, brel::ID_S2C_AddSeptTask, brel::ID_S2C_Sept,
                                     brel::ID_S2C_GetRole, brel::ID_S2C_ExecuteSeptTask}));
}

TEST_F(SeptTaskRulesTest, WhatCannotBeExecutedChangesNothing) {
    struct Case {
        const char* name;
        uint32_t task;
        uint32_t energy;
        uint32_t clanId;
        uint32_t ret;
    };
    const Case cases[] = {
        {"a finished task", 1, 40, 501, brel::RET_ERROR},
        {"a task the clan does not have", 3, 40, 501, brel::RET_ERROR},
        {"a player without a clan", 2, 40, 0, brel::RET_ERROR},
        {"not enough energy", 2, 1, 501, brel::RET_ENERGY_IS_NOT_ENOUGH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role().set_energy(c.energy);
        clan().set_id(c.clanId);
        const uint32_t contribute = clan().contribute();
        const World::Replies replies = execute(c.task);
        EXPECT_EQ(answerOf(replies).ret(), c.ret);
        EXPECT_EQ(replies.size(), 1u);
        EXPECT_EQ(role().energy(), c.energy);
        EXPECT_EQ(task(2)->progress(), 40u);
        EXPECT_EQ(clan().contribute(), contribute);
    }
}

}  // namespace
