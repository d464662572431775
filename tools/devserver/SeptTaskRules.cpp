// The clan's shared task chain in the demo world: executing an open clan task costs the player
// energy, moves its progress on and credits the clan and the player with the contribute and the
// money of its row; a battle task is a fight of the line-up against the monster its row names, won
// at once or lost with no progress. A finished task opens the one after it.
#include "devserver/BattleResolver.h"
#include "devserver/RuleSupport.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace devserver {

namespace {

const uint32_t kOpen = 2, kCompleted = 3;
const uint32_t kFullProgress = 100;
const int kBattleTask = 2;

struct SeptTaskRow {
    uint32_t id = 0;
    uint32_t front = 0;
    bool battle = false;
    uint32_t monster = 0;
    int steps = 1;
    int cost = 0;
    int contribute = 0;
    int money = 0;
};
using SeptTaskRows = std::map<uint32_t, SeptTaskRow>;

bool loadRows(const std::string& path, SeptTaskRows& rows) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return false;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row")) {
        SeptTaskRow task;
        task.id = row->UnsignedAttribute("id", 0);
        task.front = row->UnsignedAttribute("front_sept_task_id", 0);
        task.battle = row->IntAttribute("complete_type", 0) == kBattleTask;
        task.monster = task.battle ? row->UnsignedAttribute("complete_val", 0) : 0;
        task.steps = task.battle ? 1 : std::max(row->IntAttribute("complete_val", 1), 1);
        task.cost = row->IntAttribute("consumption_val", 0);
        task.contribute = row->IntAttribute("award_val_1", 0);
        task.money = row->IntAttribute("award_val_2", 0);
        rows[task.id] = task;
    }
    return true;
}

out_base::SeptTask* findTask(brel::S2C_GetSeptTask& tasks, uint32_t id) {
    for (out_base::SeptTask& task : *tasks.mutable_sept_task())
        if (task.id() == id) return &task;
    return nullptr;
}

const SeptTaskRow* nextRow(const SeptTaskRows& rows, uint32_t id) {
    for (const auto& entry : rows)
        if (entry.second.front == id) return &entry.second;
    return nullptr;
}

// A finished task hands over to the one after it, which opens.
void openNext(World& world, const SeptTaskRows& rows, uint32_t id, World::Replies& replies) {
    brel::S2C_GetSeptTask& tasks = world.state<brel::S2C_GetSeptTask>();
    const SeptTaskRow* next = nextRow(rows, id);
    if (!next || findTask(tasks, next->id)) return;
    out_base::SeptTask* opened = tasks.add_sept_task();
    opened->set_id(next->id);
    opened->set_status(kOpen);
    opened->set_progress(0);
    brel::S2C_AddSeptTask added;
    *added.add_sept_task() = *opened;
    world.reply(added, replies);
}

// The fight of a battle task: the line-up against the row's monster. The progress it brings: all
// of the task when won, none when lost.
uint32_t fightSeptTask(const BattleResolver& resolver, World& world, const SeptTaskRow& row,
                       brel::S2C_ExecuteSeptTask& answer) {
    const TableRow* monster = tableRow("monster_info.xml", row.monster);
    if (!monster) return 0;
    const BattleSide player = resolver.playerSide(world);
    const BattleSide other = monsterSide(*monster, row.monster);
    BattleResolver::fillRole(player, *answer.mutable_own());
    BattleResolver::fillMonster(other, *answer.mutable_opponent());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(other, *answer.mutable_opponent_knight());
    return BattleResolver::playerWins(player, other) ? kFullProgress : 0;
}

void executeSeptTask(const SeptTaskRows& rows, const BattleResolver& resolver, World& world,
                     const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ExecuteSeptTask&>(message);
    brel::S2C_ExecuteSeptTask answer;
    answer.set_id(request.id());
    answer.set_ret(brel::RET_ERROR);
    out_base::SeptTask* task = findTask(world.state<brel::S2C_GetSeptTask>(), request.id());
    const auto row = rows.find(request.id());
    out_base::Role* role = world.state<brel::S2C_GetRole>().mutable_role();
    out_base::Sept* clan = world.state<brel::S2C_Sept>().mutable_sm();
    if (!task || task->status() != kOpen || row == rows.end() || clan->id() == 0) {
        world.reply(answer, replies);
        return;
    }
    if (role->energy() < uint32_t(row->second.cost)) {
        answer.set_ret(brel::RET_ENERGY_IS_NOT_ENOUGH);
        world.reply(answer, replies);
        return;
    }
    role->set_energy(role->energy() - uint32_t(row->second.cost));
    role->set_unsafe_money(role->unsafe_money() + uint32_t(row->second.money));
    clan->set_contribute(clan->contribute() + uint32_t(row->second.contribute));
    clan->set_my_contribute(clan->my_contribute() + uint32_t(row->second.contribute));
    const uint32_t step = row->second.battle ? fightSeptTask(resolver, world, row->second, answer)
                                             : kFullProgress / uint32_t(row->second.steps);
    task->set_progress(std::min(kFullProgress, task->progress() + step));
    if (task->progress() >= kFullProgress) task->set_status(kCompleted);
    brel::S2C_SetSeptTask changed;
    *changed.add_sept_task() = *task;
    world.reply(changed, replies);
    if (task->status() == kCompleted) openNext(world, rows, task->id(), replies);
    world.reply("S2C_Sept", replies);
    world.reply("S2C_GetRole", replies);
    answer.set_ret(brel::RET_OK);
    answer.set_progress(task->progress());
    answer.set_contribute(uint32_t(row->second.contribute));
    answer.set_money(uint32_t(row->second.money));
    world.reply(answer, replies);
}

}  // namespace

void addSeptTaskRules(World& world) {
    auto rows = std::make_shared<SeptTaskRows>();
    if (!loadRows(SourceDirectories::tables() + "/sept_task_info.xml", *rows)) {
        std::printf("devserver: no clan tasks: cannot read sept_task_info.xml\n");
        return;
    }
    auto resolver = std::make_shared<BattleResolver>();
    std::string error;
    if (!resolver->load(SourceDirectories::tables(), world.directory(), error)) {
        std::printf("devserver: no clan tasks: %s\n", error.c_str());
        return;
    }
    world.addRule("C2S_ExecuteSeptTask",
                  [rows, resolver](World& w, const World::Message& message, World::Replies& replies) {
                      executeSeptTask(*rows, *resolver, w, message, replies);
                  });
}

}  // namespace devserver
