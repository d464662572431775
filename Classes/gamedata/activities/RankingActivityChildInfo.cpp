#include "RankingActivityChildInfo.h"

#include "DataManager.h"
#include "out_base.pb.h"

RankingActivityChildInfo* RankingActivityChildInfo::create(uint32_t activityId) {
    RankingActivityChildInfo* info = engine::ccFinishCreate(new RankingActivityChildInfo(), true);
    info->activity_id = activityId;
    return info;
}

bool RankingActivityChildInfo::initWithMessage(const out_base::RankActivity_Branch& message) {
    id = message.id();
    comment = message.comment();
    count = message.count();
    min_rank = message.min_rank();
    max_rank = message.max_rank();
    received = 0;
    can_receive = false;
    rewards.clear();
    awards.clear();
    const uint32_t ownRoleId = DataManager::getInstance()->getRoleInfo().id;
    for (const auto& reward : message.rewards()) {
        rewards.push_back({reward.role_id(), reward.is_received(), reward.set_time(), reward.received_time()});
        if (reward.role_id() != ownRoleId) continue;
        received = reward.is_received();
        if (received < count) can_receive = true;
    }
    for (const auto& award : message.awards()) awards.push_back({award.type(), award.value(), award.size()});
    return true;
}
