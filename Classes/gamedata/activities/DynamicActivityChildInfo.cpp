#include "DynamicActivityChildInfo.h"

#include "out_base.pb.h"

namespace {

void appendAwards(const google::protobuf::RepeatedPtrField<out_base::ConfigurableActivityReward>& from,
                  std::vector<DynamicActivityAwardInfo>& to) {
    for (const auto& award : from) to.push_back({award.type(), award.value(), award.size()});
}

}  // namespace

DynamicActivityChildInfo* DynamicActivityChildInfo::create(uint32_t activityId) {
    DynamicActivityChildInfo* info = engine::ccFinishCreate(new DynamicActivityChildInfo(), true);
    info->activity_id = activityId;
    return info;
}

bool DynamicActivityChildInfo::initWithMessage(const out_base::ConfigurableActivityBranch& message) {
    id = message.id();
    des = message.des();
    appendAwards(message.conds(), conds);
    appendAwards(message.cars(), rewards);
    return true;
}
