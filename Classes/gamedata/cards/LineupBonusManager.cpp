#include "LineupBonusManager.h"

#include <algorithm>

#include "BeautyDataManager.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "KnightInfo.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SlotInfoList.h"

namespace {

const int kTargetsLineup = 1;
const int kAttack = 1;
const int kDefend = 2;
const int kAllFactions = 5;
const int kBeautyCaps[LineupBonusManager::kBeautyBonusCount] = {1000, 1000, 500, 500};

void refreshRoleTotals() { DataManager::getInstance()->getRoleInfo().refreshAttributes(); }

}  // namespace

LineupBonusManager* LineupBonusManager::getInstance() {
    static LineupBonusManager instance;
    return &instance;
}

void LineupBonusManager::refresh() {
    refreshBeautyBonus();
    refreshSkillBonus();
    SlotInfoList::refreshAll();
    refreshRoleTotals();
    Notification::post<kRoleChanged>(&DataManager::getInstance()->getRoleInfo());
}

void LineupBonusManager::refreshBeautyBonus() {
    for (int k = 0; k < kBeautyBonusCount; ++k) {
        const int sum = std::min(BeautyDataManager::getInstance()->getBuffSum(k + 1), kBeautyCaps[k]);
        m_beautyBonus[k] = static_cast<int>(static_cast<float>(sum) / 10.0f);
    }
    refreshRoleTotals();
}

void LineupBonusManager::refreshSkillBonus() {
    for (auto& rates : m_rates) rates[0] = rates[1] = 0;
    const DataManager* cards = DataManager::getInstance();
    for (unsigned i = 0; const KnightInfo* knight = cards->getEquippedKnightAt(i); ++i) {
        addSkill(knight->skill_info_id);
        if (knight->getGodSkillCfg()) {
            addSkill(knight->getGodSkillInfoId());
        } else {
            addSkill(knight->getSkillInfoId1());
            addSkill(knight->getSkillInfoId2());
        }
    }
}

void LineupBonusManager::addSkill(int skillId) {
    if (skillId <= 0) return;
    const SkillCfg* skill = ConfigDataManager::getInstance()->getSkillCfg(static_cast<unsigned>(skillId));
    if (!skill || skill->target_type != kTargetsLineup) return;
    addBonus(skill->target_faction, skill->type_1, skill->value_1);
    addBonus(skill->target_faction, skill->type_2, skill->value_2);
}

void LineupBonusManager::addBonus(int faction, int kind, int value) {
    if (kind == 0) return;
    const float x = static_cast<float>(value) / 1000.0f;
    if (faction == kAllFactions) {
        for (int f = 1; f <= kFactionCount; ++f) addRate(f, kind, x);
    } else {
        addRate(faction, kind, x);
    }
}

void LineupBonusManager::addRate(int faction, int kind, float x) {
    if (faction < 1 || faction > kFactionCount || (kind != kAttack && kind != kDefend)) return;
    m_rates[faction - 1][kind - 1] += x;
}

float LineupBonusManager::getAttackRate(int faction) const {
    return faction >= 1 && faction <= kFactionCount ? m_rates[faction - 1][0] : 0.0f;
}

float LineupBonusManager::getDefendRate(int faction) const {
    return faction >= 1 && faction <= kFactionCount ? m_rates[faction - 1][1] : 0.0f;
}

int LineupBonusManager::getBeautyBonus(int n) const {
    return n >= 1 && n <= kBeautyBonusCount ? m_beautyBonus[n - 1] : 0;
}
