// Claims of the configurable activities: a tier with claims left is counted and pays its rewards.
// Claims of the award module: a finished goal not claimed yet is marked claimed and pays its gold,
// and the goal list follows. A receivable seven-day gift is received. A treasure box opened is
// finished and pays its gold.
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

const uint32_t kGoalGold = 100;

void claimGoal(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ReceiveAwardModuleAward&>(message);
    brel::S2C_GetAwardModuleList& goals = world.state<brel::S2C_GetAwardModuleList>();
    brel::S2C_ReceiveAwardModuleAward answer;
    answer.set_ret(brel::RET_AWARD_NOT_EXIST);
    for (out_base::AwardUnit& goal : *goals.mutable_awards()) {
        if (goal.award_info_id() != request.award_info_id()) continue;
        if (goal.get_awarded()) {
            answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
            break;
        }
        goal.set_get_awarded(true);
        answer.set_ret(brel::RET_OK);
        answer.set_gold(kGoalGold);
        break;
    }
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply(goals, replies);
}

const uint32_t kReceivableGift = 1, kReceivedGift = 3;

void receiveSevenDayGift(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ReceiveSevendayGift&>(message);
    brel::S2C_ReceiveSevendayGift answer;
    answer.set_ret(brel::RET_AWARD_NOT_EXIST);
    answer.set_id(request.id());
    for (out_base::SevendayGiftInfo& gift : *world.state<brel::S2C_GetSevendayGiftList>().mutable_giftlist()) {
        if (gift.id() != request.id()) continue;
        if (gift.state() == kReceivableGift) {
            gift.set_state(kReceivedGift);
            answer.set_ret(brel::RET_OK);
        } else {
            answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
        }
        break;
    }
    world.reply(answer, replies);
}

const uint32_t kBoxGold = 150;

void finishActivity(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_FinishActivity&>(message);
    brel::S2C_GetActivity& finished = world.state<brel::S2C_GetActivity>();
    brel::S2C_FinishActivity answer;
    answer.set_activity_info_id(request.activity_info_id());
    for (const out_base::Activity& activity : finished.activity()) {
        if (activity.id() != request.activity_info_id()) continue;
        answer.set_ret(brel::RET_AWARD_ALREADY_REWARDED);
        world.reply(answer, replies);
        return;
    }
    out_base::Activity* added = finished.add_activity();
    added->set_id(request.activity_info_id());
    answer.set_ret(brel::RET_OK);
    answer.set_gold(kBoxGold);
    world.reply(answer, replies);
    brel::S2C_AddActivity notice;
    *notice.mutable_activity() = *added;
    world.reply(notice, replies);
}

}  // namespace

void addActivityRules(World& world) {
    world.addRule("C2S_GetConfigurableActivityReward", claimReward);
    world.addRule("C2S_ReceiveAwardModuleAward", claimGoal);
    world.addRule("C2S_ReceiveSevendayGift", receiveSevenDayGift);
    world.addRule("C2S_FinishActivity", finishActivity);
}

}  // namespace devserver
