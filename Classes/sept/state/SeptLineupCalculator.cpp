#include "SeptLineupCalculator.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "KnightInfo.h"
#include "SeptSlotInfo.h"
#include "SeptSlotManager.h"

namespace {

const int kLineupTarget = 1;
const int kAllFactions = 5;
const int kAttackKind = 1;
const int kDefenceKind = 2;

}  // namespace

SeptLineupCalculator* SeptLineupCalculator::getInstance() {
    static SeptLineupCalculator calculator;
    return &calculator;
}

SeptLineupCalculator::SeptLineupCalculator() { SeptSlotInfo::setClanFactionBonus(this); }

SeptLineupCalculator::~SeptLineupCalculator() { SeptSlotInfo::setClanFactionBonus(nullptr); }

void SeptLineupCalculator::calculate(int type) {
    m_lineupType = type;
    sumRates();
    SeptSlotManager::getInstance()->recalculateSlots(uint32_t(m_lineupType));
}

float SeptLineupCalculator::getAttackRate(int faction) const {
    return faction >= 1 && faction <= kFactions ? m_attackRate[faction - 1] : 0.0f;
}

float SeptLineupCalculator::getDefenceRate(int faction) const {
    return faction >= 1 && faction <= kFactions ? m_defenceRate[faction - 1] : 0.0f;
}

void SeptLineupCalculator::sumRates() {
    m_attackRate.fill(0.0f);
    m_defenceRate.fill(0.0f);
    for (const KnightInfo* knight : SeptSlotManager::getInstance()->getKnights(uint32_t(m_lineupType)))
        addKnight(knight);
}

void SeptLineupCalculator::addKnight(const KnightInfo* knight) {
    if (!knight) return;
    addSkill(knight->skill_info_id);
    if (knight->getGodSkillCfg()) {
        addSkill(knight->getGodSkillInfoId());
        return;
    }
    addSkill(knight->getSkillInfoId1());
    addSkill(knight->getSkillInfoId2());
}

void SeptLineupCalculator::addSkill(int skillId) {
    if (skillId < 0) return;
    const SkillCfg* skill = ConfigDataManager::getInstance()->getSkillCfg(unsigned(skillId));
    if (!skill || skill->target_type != kLineupTarget) return;
    addRate(skill->target_faction, skill->type_1, skill->value_1);
    addRate(skill->target_faction, skill->type_2, skill->value_2);
}

void SeptLineupCalculator::addRate(int faction, int kind, int value) {
    if (kind != kAttackKind && kind != kDefenceKind) return;
    std::array<float, kFactions>& rates = kind == kAttackKind ? m_attackRate : m_defenceRate;
    const float rate = float(value) / 1000.0f;
    if (faction >= 1 && faction <= kFactions) {
        rates[faction - 1] += rate;
    } else if (faction == kAllFactions) {
        for (float& each : rates) each += rate;
    }
}
