#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityBranchItem.h"
#include "cocoa/CCObject.h"

namespace out_base {
class ConfigurableActivityBranch;
}

// One reward tier of a configurable activity: its conditions, its rewards and how often it was
// and may be claimed.
class DynamicActivityChildInfo : public engine::CCObject {
public:
    static DynamicActivityChildInfo* create(uint32_t activityId);
    bool initWithMessage(const out_base::ConfigurableActivityBranch& message);

    uint32_t activity_id = 0;
    uint32_t id = 0;
    uint32_t count = 0;  // claimed so far, from the state reply
    uint32_t sum = 0;    // claims allowed, from the state reply
    std::string des;
    std::vector<DynamicActivityAwardInfo> conds;
    std::vector<DynamicActivityAwardInfo> rewards;
};
