#pragma once

// What the full-recovery times follow: the role's energy and physical strength, their caps, the
// seconds one point takes and the bonuses' reductions of that time (percent).
struct RecoveryState {
    unsigned energy = 0;
    unsigned maxEnergy = 0;
    int energyPerPoint = 0;
    int energyReduction = 0;
    unsigned physical = 0;
    unsigned physicalCap = 0;
    int physicalPerPoint = 0;
    int physicalReduction = 0;
};

// The role record as the count-down timers read it.
class IRecoverySource {
public:
    virtual ~IRecoverySource() = default;
    // False while the role's row of the role table is not known.
    virtual bool getRecoveryState(RecoveryState& state) const = 0;
};
