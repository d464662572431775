// The money trees: the player waters a tree of the list, its own or a friend's, once a day for each
// tree and while the tree has had fewer than ten waterings; each watering gives money.
#include "devserver/World.h"
#include "devserver/WorldClock.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <ctime>

namespace devserver {

namespace {

const uint32_t kMaxWaters = 10;
const uint32_t kMoneyPerWatering = 200;
const uint64_t kDay = 24 * 3600;

out_base::MoneyTreeData* findTree(brel::S2C_GetMoneyTreeInfo& trees, uint32_t roleId) {
    for (out_base::MoneyTreeData& tree : *trees.mutable_money_tree_datas())
        if (tree.role_id() == roleId) return &tree;
    return nullptr;
}

uint32_t waterings(const out_base::MoneyTreeData& tree) {
    uint32_t count = 0;
    for (const out_base::MoneyTreeWater& water : tree.waters()) count += water.watering_count();
    return count;
}

bool wateredWithinADay(const out_base::MoneyTreeData& tree, uint32_t roleId, uint64_t now) {
    for (const out_base::MoneyTreeWater& water : tree.waters())
        if (water.role_id() == roleId && water.watering_time() + kDay > now) return true;
    return false;
}

void water(World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_WaterMoneyTree&>(message);
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    out_base::MoneyTreeData* tree = findTree(world.state<brel::S2C_GetMoneyTreeInfo>(), request.dst_role_id());
    const uint64_t now = uint64_t(worldNow());
    brel::S2C_WaterMoneyTree answer;
    answer.set_dst_role_id(request.dst_role_id());
    if (!tree || waterings(*tree) >= kMaxWaters || wateredWithinADay(*tree, role.id(), now)) {
        answer.set_ret(brel::RET_ERROR);
        return world.reply(answer, replies);
    }
    out_base::MoneyTreeWater& added = *tree->add_waters();
    added.set_role_id(role.id());
    added.set_watering_time(now);
    added.set_watering_count(1);
    tree->set_last_watering_time(now);
    tree->set_cur_day_water_count(waterings(*tree));
    role.set_unsafe_money(role.unsafe_money() + kMoneyPerWatering);
    answer.set_ret(brel::RET_OK);
    answer.set_left_count(kMaxWaters - waterings(*tree));
    answer.set_money(kMoneyPerWatering);
    world.reply(answer, replies);
    world.reply("S2C_GetRole", replies);
}

}  // namespace

void addMoneyTreeRules(World& world) { world.addRule("C2S_WaterMoneyTree", water); }

}  // namespace devserver
