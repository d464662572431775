#include "StrengthenBarSteps.h"

#include <utility>

StrengthenBarSteps::StrengthenBarSteps(int oldLevel, int oldExp, int newLevel, int newExp, NeedAt needAt)
    : m_nOldLevel(oldLevel),
      m_nOldExp(oldExp),
      m_nNewLevel(newLevel),
      m_nNewExp(newExp),
      m_nShownLevel(oldLevel),
      m_needAt(std::move(needAt)) {}

int StrengthenBarSteps::need(int level) const {
    const int needed = m_needAt ? m_needAt(level) : 0;
    return needed == 0 ? 100 : needed;
}

std::optional<StrengthenBarSteps::Run> StrengthenBarSteps::next() {
    const int level = m_nShownLevel;
    if (level < m_nNewLevel)
        m_nShownLevel = level + 1;
    else
        m_bLastLevelReached = true;
    Run run;
    run.need = need(level);
    const int from = level == m_nOldLevel ? m_nOldExp : 0;
    run.startPercent = static_cast<float>(from) / static_cast<float>(run.need) * 100.0f;
    if (level < m_nNewLevel) {
        run.value = run.need;
        return run;
    }
    if (level == m_nNewLevel && from < m_nNewExp) {
        run.value = m_nNewExp;
        return run;
    }
    return std::nullopt;
}

std::string StrengthenBarSteps::resultTimeline(bool knight, int oldLevel, int newLevel, int maxLevel) {
    const std::string kind = knight ? "success-hero-" : "success-equipment-";
    if (newLevel >= maxLevel) return kind + "maxlevel";
    return kind + (newLevel > oldLevel ? "levelup" : "nolevelup");
}
