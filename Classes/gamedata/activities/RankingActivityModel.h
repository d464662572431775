#pragma once

#include <cstdint>

#include "ActivityBranchItem.h"
#include "AwardIconInfo.h"

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine
namespace brel {
class S2C_GetRankActivity;
class S2C_ReceiveRankActivityAward;
}  // namespace brel
class RankingActivityInfo;

// The ranking activities the server defines, by id in the order last stored; refuses claims
// outside the claim period and shows what a claim brought.
class RankingActivityModel {
public:
    static RankingActivityModel* getInstance();
    virtual ~RankingActivityModel();

    RankingActivityInfo* getActivityInfo(uint32_t activityId) const;
    engine::CCArray* getActivityArray() const;
    // Forgets every activity, as at a return to the login page.
    void clear();

    bool updateActivityList(const brel::S2C_GetRankActivity& message);
    // 0 when refused here, with a tip saying why; else the send result.
    int requestReward(uint32_t activityId, uint32_t bandId);
    // Shows the gold, money, cards and items received; stores nothing.
    void onReceiveAward(const brel::S2C_ReceiveRankActivityAward& message);

    static AwardIconInfo getAwardIconInfo(const RankingActivityAwardInfo* award) { return AwardIconInfo::of(award); }

private:
    RankingActivityModel();

    engine::CCDictionary* m_activities;
};
