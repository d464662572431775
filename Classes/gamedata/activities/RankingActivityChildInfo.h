#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityBranchItem.h"
#include "cocoa/CCObject.h"

namespace out_base {
class RankActivity_Branch;
}

// One rank band of a ranking activity: its awards, the players ranked in it and whether the
// player may claim.
class RankingActivityChildInfo : public engine::CCObject {
public:
    struct RewardInfo {
        uint32_t role_id = 0;
        uint32_t is_received = 0;
        uint64_t set_time = 0;
        uint64_t received_time = 0;
    };

    static RankingActivityChildInfo* create(uint32_t activityId);
    bool initWithMessage(const out_base::RankActivity_Branch& message);

    uint32_t activity_id = 0;
    uint32_t id = 0;
    uint32_t received = 0;  // the player's own entry's claims; 0 without one
    uint32_t count = 0;     // claims allowed
    uint32_t min_rank = 0;
    uint32_t max_rank = 0;
    std::vector<RewardInfo> rewards;
    std::string comment;
    bool can_receive = false;
    std::vector<RankingActivityAwardInfo> awards;
};
