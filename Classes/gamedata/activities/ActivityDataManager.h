#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ActivityDataInfo.h"
#include "cocoa/CCObject.h"

namespace out_base {
class Activity;
}
class IMoneyTreeCount;
struct ActivityCfgData;

// One record per row of the activity table telling whether its award can be taken now; the
// source of the activity badges. Refreshes every 10 seconds until the server lists the activities.
class ActivityDataManager : public engine::CCObject {
public:
    static ActivityDataManager* getInstance();
    // The money tree's count of waterings left, which stands for the type-4 activities; none by default.
    static void setMoneyTreeCount(IMoneyTreeCount* count);
    static IMoneyTreeCount* moneyTreeCount();

    ~ActivityDataManager() override;

    void reset();
    void stopRefresh();
    const ActivityDataInfo* getActivityInfo(uint32_t id) const;
    void applyActivity(const out_base::Activity& activity, int refreshNow);
    void removeActivity(uint32_t id, int refreshNow);
    int refreshActivityStates(int tag, int type);
    int getActivityState(uint32_t id) const;
    bool isActivityGroupFinished(int type) const;
    int countClaimableActivities(int type, int tag) const;
    // Also posts the count as 1215 and 1349, both deferred.
    int countClaimableForTag(int tag);
    // The same count, told to no one.
    int claimableForTag(int tag) const;
    std::vector<const ActivityDataInfo*> getActivityInfosByType(int type, int state) const;
    const ActivityCfgData* getNextActivityCfg(int type) const;

    void onRefreshTimer(float dt);

private:
    ActivityDataManager();
    void buildActivities();
    ActivityDataInfo* find(uint32_t id);

    std::map<uint32_t, ActivityDataInfo> m_activities;
};
