#include "RoleBonuses.h"

#include "LineupBonusManager.h"
#include "VipModel.h"

namespace {

const int kEnergyRecoveryBonus = 3;
const int kPhysicalRecoveryBonus = 4;

const VipModel::VipCfg* vipRow(int vip) {
    return vip < 0 ? nullptr : VipModel::getInstance()->getVipCfg(uint32_t(vip));
}

}  // namespace

RoleBonuses* RoleBonuses::getInstance() {
    static RoleBonuses instance;
    return &instance;
}

int RoleBonuses::getRoleAttackDefenceExtra(int vip) const {
    return VipModel::getInstance()->getRoleAttackDefenceExtra(vip);
}

int RoleBonuses::getPhysicalExtra(int vip) const {
    const VipModel::VipCfg* row = vipRow(vip);
    return row ? row->physicalExtra : 0;
}

int RoleBonuses::getEnergyRecoveryReduction() const {
    return LineupBonusManager::getInstance()->getBeautyBonus(kEnergyRecoveryBonus);
}

int RoleBonuses::getPhysicalRecoveryReduction() const {
    return LineupBonusManager::getInstance()->getBeautyBonus(kPhysicalRecoveryBonus);
}
