#pragma once

#include "IRoleBonuses.h"

// The role's bonuses from the VIP table (attack and defence, physical strength cap) and from the
// line-up's beauty bonuses 3 and 4 (the energy and physical recovery reductions).
class RoleBonuses : public IRoleBonuses {
public:
    static RoleBonuses* getInstance();

    // 0 for a VIP level without a row.
    int getRoleAttackDefenceExtra(int vip) const override;
    int getPhysicalExtra(int vip) const override;
    int getEnergyRecoveryReduction() const override;
    int getPhysicalRecoveryReduction() const override;
};
