// Claims of the configurable activities: a tier with claims left is counted and pays its rewards.
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const out_base::ConfigurableActivityBranch* findTier(World& world, uint32_t activityId, uint32_t branchId) {
    const brel::S2C_EnterActivityUI& detail = world.state<brel::S2C_EnterActivityUI>();
    if (!detail.has_ca() || detail.ca().id() != activityId) return nullptr;
    for (const auto& tier : detail.cabs())
        if (tier.id() == branchId) return &tier;
    return nullptr;
}

void claimReward(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetConfigurableActivityReward&>(message);
    brel::S2C_ConfigurableActivityState& state = world.state<brel::S2C_ConfigurableActivityState>();
    brel::S2C_GetConfigurableActivityReward answer;
    answer.set_ret(brel::RET_AWARD_NOT_EXIST);
    answer.set_id(request.id());
    answer.set_branch_id(request.branch_id());
    const out_base::ConfigurableActivityBranch* tier = findTier(world, request.id(), request.branch_id());
    const int listed = std::min({state.branch_id_size(), state.count_size(), state.sum_size()});
    for (int i = 0; tier && state.id() == request.id() && i < listed; ++i) {
        if (state.branch_id(i) != request.branch_id()) continue;
        if (state.count(i) >= state.sum(i)) {
            answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
            break;
        }
        state.set_count(i, state.count(i) + 1);
        answer.set_ret(brel::RET_OK);
        answer.set_state(true);
        *answer.mutable_rewards() = tier->cars();
        break;
    }
    world.reply(answer, replies);
}

}  // namespace

void addActivityRules(World& world) { world.addRule("C2S_GetConfigurableActivityReward", claimReward); }

}  // namespace devserver
