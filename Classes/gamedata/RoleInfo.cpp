#include "RoleInfo.h"

#include "BeautyDataManager.h"
#include "CharactorCountDownData.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "IRoleBonuses.h"
#include "KnightInfo.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "out_base.pb.h"

namespace {

const int kDefaultMaxCardSize = 300;

IRoleBonuses* g_bonuses = nullptr;

int number(uint32_t value) { return static_cast<int>(value); }

}  // namespace

void RoleInfo::setBonuses(IRoleBonuses* bonuses) { g_bonuses = bonuses; }

IRoleBonuses* RoleInfo::bonuses() { return g_bonuses; }

void RoleInfo::initWithMessage(const out_base::Role& m) {
    id = m.id();
    name = m.name();
    level = number(m.level());
    exp = number(m.exp());
    safe_money = number(m.safe_money());
    unsafe_money = number(m.unsafe_money());
    money = safe_money + unsafe_money;
    purchased_gold = number(m.purchased_gold());
    presented_gold = number(m.presented_gold());
    gold = purchased_gold + presented_gold;
    energy = number(m.energy());
    physical = number(m.physical());
    guide_info_id = number(m.guide_info_id());
    added_slot_size = number(m.added_slot_size());
    is_picked = m.is_picked();
    friend_size = number(m.friend_size());
    login_count = number(m.login_count());
    last_login_time = number(m.last_login_time());
    recharge_count = number(m.recharge_count());
    last_recharge_time = number(m.last_recharge_time());
    offense_count = number(m.offense_count());
    offense_win_count = number(m.offense_win_count());
    offense_money = number(m.offense_money());
    offense_card_and_item_count = number(m.offense_card_and_item_count());
    defense_count = number(m.defense_count());
    defense_win_count = number(m.defense_win_count());
    defense_money = number(m.defense_money());
    max_card_size = m.max_card_size() != 0 ? number(m.max_card_size()) : kDefaultMaxCardSize;
    default_avatar_id = number(m.default_avatar_id());
    vip = number(m.vip());
    diy_avatar = m.diy_avatar();
    diy_avatar_big = m.diy_avatar_big();
    soul = number(m.soul());
    if (RoleCfg* row = ConfigDataManager::getInstance()->getRoleCfg(static_cast<unsigned>(level))) role_cfg = row;
    CharactorCountDownData::getInstance()->requestRemainingDuration();
    refreshAttributes();
    loaded = true;
}

bool RoleInfo::getRecoveryState(RecoveryState& state) const {
    if (!role_cfg) return false;
    state.energy = static_cast<unsigned>(energy);
    state.maxEnergy = static_cast<unsigned>(role_cfg->max_energy);
    state.energyPerPoint = role_cfg->energy_recover_duration;
    state.energyReduction = g_bonuses ? g_bonuses->getEnergyRecoveryReduction() : 0;
    state.physical = static_cast<unsigned>(physical);
    state.physicalCap =
        static_cast<unsigned>(role_cfg->max_physical + (g_bonuses ? g_bonuses->getPhysicalExtra(vip) : 0));
    state.physicalPerPoint = role_cfg->physical_recover_duration;
    state.physicalReduction = g_bonuses ? g_bonuses->getPhysicalRecoveryReduction() : 0;
    return true;
}

void RoleInfo::refreshAttributes() {
    min_attack = max_attack = role_cfg ? role_cfg->attack : 0;
    min_defence = max_defence = role_cfg ? role_cfg->defend : 0;
    for (SlotInfo* slot : SlotInfoList::getInstance()) {
        min_attack += slot->min_attack;
        max_attack += slot->max_attack;
        min_defence += slot->min_defend;
        max_defence += slot->max_defend;
        const KnightInfo* knight = default_avatar_id == 0 ? slot->getKnightInfo() : nullptr;
        if (knight && knight->cfg) default_avatar_id = knight->cfg->id;
    }
    const int attackSum = BeautyDataManager::getInstance()->getAttackSum();
    const int defenseSum = BeautyDataManager::getInstance()->getDefenseSum();
    const int extra = g_bonuses ? g_bonuses->getRoleAttackDefenceExtra(vip) : 0;
    min_attack += attackSum + extra;
    max_attack += attackSum + extra;
    min_defence += defenseSum + extra;
    max_defence += defenseSum + extra;
}
