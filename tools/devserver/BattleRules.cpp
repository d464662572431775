// The battles and tasks of the demo world: executing a task moves its progress on; a battle task
// is fought out by the battle resolver between the line-up and the task's monsters.
#include "devserver/BattleResolver.h"
#include "devserver/RuleSupport.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace devserver {

namespace {

const int kBattleTask = 2;
const uint32_t kFullProgress = 100;

out_base::Task* findTask(brel::S2C_TaskList& tasks, uint32_t id) {
    for (out_base::Task& task : *tasks.mutable_tasks())
        if (task.id() == id) return &task;
    return nullptr;
}

// The player's task, or a new one when the task before it is done.
out_base::Task* reachableTask(const BattleResolver& resolver, brel::S2C_TaskList& tasks, uint32_t id) {
    if (out_base::Task* task = findTask(tasks, id)) return task;
    const BattleResolver::TaskRow* row = resolver.taskRow(id);
    const out_base::Task* front = row ? findTask(tasks, row->frontTaskId) : nullptr;
    if (!row || (row->frontTaskId != 0 && (!front || front->progress() < kFullProgress))) return nullptr;
    out_base::Task* task = tasks.add_tasks();
    task->set_id(id);
    task->set_difficulty(1);
    task->set_progress(0);
    return task;
}

// Fights the task's battle into the answer; false when the world sets no monsters for the task.
bool fightTask(const BattleResolver& resolver, World& world, uint32_t id, brel::S2C_ExecuteTask& answer) {
    BattleSide monsters;
    if (!resolver.taskMonsters(id, monsters)) return false;
    const BattleSide player = resolver.playerSide(world);
    BattleResolver::fillRole(player, *answer.mutable_own());
    BattleResolver::fillMonster(monsters, *answer.mutable_opponent());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(monsters, *answer.mutable_opponent_knight());
    answer.set_progress(BattleResolver::playerWins(player, monsters) ? kFullProgress : 0);
    return true;
}

void executeTask(const BattleResolver& resolver, World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ExecuteTask&>(message);
    brel::S2C_ExecuteTask answer;
    answer.set_id(request.id());
    answer.set_ret(brel::RET_ERROR);
    brel::S2C_TaskList& tasks = world.state<brel::S2C_TaskList>();
    out_base::Role* role = world.state<brel::S2C_GetRole>().mutable_role();
    const BattleResolver::TaskRow* row = resolver.taskRow(request.id());
    out_base::Task* task = row ? reachableTask(resolver, tasks, request.id()) : nullptr;
    if (!task) {
        world.reply(answer, replies);
        return;
    }
    if (role->energy() < uint32_t(row->cost)) {
        answer.set_ret(brel::RET_ENERGY_IS_NOT_ENOUGH);
        world.reply(answer, replies);
        return;
    }
    answer.set_complete_type(uint32_t(row->completeType));
    if (row->completeType == kBattleTask) {
        if (!fightTask(resolver, world, request.id(), answer)) {
            world.reply(answer, replies);
            return;
        }
    } else {
        const uint32_t step = kFullProgress / uint32_t(std::max(row->completeValue, 1));
        answer.set_progress(std::min(kFullProgress, task->progress() + step));
    }
    answer.set_ret(brel::RET_OK);
    role->set_energy(role->energy() - uint32_t(row->cost));
    if (answer.progress() != 0) {
        const uint32_t drop = row->completeType == kBattleTask ? resolver.taskDropKnight(request.id()) : 0;
        if (drop != 0) *answer.mutable_card() = giveKnight(world, drop, replies);
        task->set_progress(std::max(task->progress(), answer.progress()));
        answer.set_exp(uint32_t(row->exp));
        answer.set_money(uint32_t(row->money));
        gainExp(*role, uint32_t(row->exp));
        role->set_unsafe_money(role->unsafe_money() + uint32_t(row->money));
    }
    // The role with what the task gave comes before the result, which the task page shows it by.
    world.reply("S2C_GetRole", replies);
    world.reply(answer, replies);
    const BattleResolver::TaskRow* next = resolver.nextTask(request.id());
    if (task->progress() >= kFullProgress && next && !findTask(tasks, next->id)) {
        out_base::Task* added = tasks.add_tasks();
        added->set_id(next->id);
        added->set_difficulty(1);
        added->set_progress(0);
        brel::S2C_AddTask addition;
        *addition.add_task() = *added;
        world.reply(addition, replies);
    }
}

}  // namespace

void addBattleRules(World& world) {
    auto resolver = std::make_shared<BattleResolver>();
    std::string error;
    if (!resolver->load(SourceDirectories::tables(), world.directory(), error)) {
        std::printf("devserver: no battles: %s\n", error.c_str());
        return;
    }
    world.addRule("C2S_ExecuteTask", [resolver](World& w, const World::Message& message, World::Replies& replies) {
        executeTask(*resolver, w, message, replies);
    });
}

}  // namespace devserver
