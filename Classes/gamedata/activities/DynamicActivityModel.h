#pragma once

#include <cstdint>
#include <string>

#include "ActivityBranchItem.h"
#include "AwardIconInfo.h"

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine
namespace out_base {
class ConfigurableActivityReward;
}
namespace brel {
class S2C_EnterActivitiesUI;
class S2C_EnterActivityUI;
class S2C_ConfigurableActivityState;
class S2C_GetConfigurableActivityReward;
}  // namespace brel
class DynamicActivityInfo;

// The configurable activities the server defines, by id in the order last stored; sends the
// feature's requests and checks a claim before it is sent.
class DynamicActivityModel {
public:
    static DynamicActivityModel* getInstance();
    virtual ~DynamicActivityModel();

    int requestActivities();
    int requestActivityDetail(uint32_t activityId);
    int requestActivityState(uint32_t activityId);
    // 0 when refused here, with a tip saying why; else the send result.
    int requestReward(uint32_t activityId, uint32_t branchId);

    DynamicActivityInfo* getActivityInfo(uint32_t activityId) const;
    engine::CCArray* getActivityArray() const;
    // Forgets every activity, as at a return to the login page.
    void clear();

    bool updateActivityList(const brel::S2C_EnterActivitiesUI& message);
    bool updateActivityDetail(const brel::S2C_EnterActivityUI& message);
    bool updateActivityState(const brel::S2C_ConfigurableActivityState& message);
    void onGetReward(const brel::S2C_GetConfigurableActivityReward& message);

    // The current value of a condition, shown against its size; 0 for a null argument.
    static uint32_t getConditionProgress(const DynamicActivityInfo* activity, const DynamicActivityAwardInfo* cond);
    static bool checkHoldCondition(const DynamicActivityAwardInfo& cond);
    static bool checkObtainCondition(const DynamicActivityAwardInfo& cond, uint64_t startTime);
    static uint32_t countKnightsSince(uint32_t knightInfoId, uint64_t startTime);
    static uint32_t countEquipmentSince(uint32_t equipmentInfoId, uint64_t startTime);
    static uint32_t countKnightsByStarSince(uint32_t star, uint64_t startTime);
    // equipmentType -1 counts every type.
    static uint32_t countEquipmentByStarSince(uint32_t star, uint64_t startTime, int equipmentType);
    static std::string getRewardText(const out_base::ConfigurableActivityReward* reward);
    static AwardIconInfo getAwardIconInfo(const DynamicActivityAwardInfo* award) { return AwardIconInfo::of(award); }

private:
    DynamicActivityModel();
    static bool checkCondition(uint32_t activityType, const DynamicActivityAwardInfo& cond, uint64_t startTime);
    static uint32_t heldCount(const DynamicActivityAwardInfo& cond);

    engine::CCDictionary* m_activities;
};
