#pragma once

// The VIP privileges and line-up bonuses that the role's totals and recovery times use.
class IRoleBonuses {
public:
    virtual ~IRoleBonuses() = default;
    virtual int getRoleAttackDefenceExtra(int vip) const = 0;
    virtual int getPhysicalExtra(int vip) const = 0;
    // Reductions of the recovery time, in percent.
    virtual int getEnergyRecoveryReduction() const = 0;
    virtual int getPhysicalRecoveryReduction() const = 0;
};
