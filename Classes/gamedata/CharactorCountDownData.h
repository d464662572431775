#pragma once

#include "cocoa/CCObject.h"

namespace brel {
class S2C_GetRemainingDuration;
}
class IRecoverySource;
struct RecoveryState;

// The player's recovery timers, counted down once a second and re-fetched every 100 seconds.
class CharactorCountDownData : public engine::CCObject {
public:
    static CharactorCountDownData* getInstance();
    // The role record whose energy and physical strength the full-recovery times follow.
    static void setRoleInfo(const IRecoverySource* role);

    void initWithMessage(const brel::S2C_GetRemainingDuration& message);
    void requestRemainingDuration();
    void update(float dt) override;

    ~CharactorCountDownData() override;

    float total = 0;
    int energy_recover_duration = 0;
    int energy_full_duration = 0;
    int physical_recover_duration = 0;
    int physical_full_duration = 0;
    int peace_duration = 0;
    int grant_exploit_duration = 0;

private:
    CharactorCountDownData() = default;
    static void purgeInstance();
    void updateFullDurations(const RecoveryState& role);
};
