#pragma once

#include <functional>
#include <optional>
#include <string>

// The experience bar of a strengthening, level by level from the old state to the new one: a
// full run for every level passed, then a run to the new experience at the new level.
class StrengthenBarSteps {
public:
    struct Run {
        float startPercent = 0;
        int value = 0;
        int need = 0;
    };
    // The experience a level needs; 0 counts as 100.
    using NeedAt = std::function<int(int level)>;

    StrengthenBarSteps(int oldLevel, int oldExp, int newLevel, int newExp, NeedAt needAt);

    // The next run of the bar, or none when the result plays now.
    std::optional<Run> next();
    // The level the bar shows, and whether the stepping has reached the new level for good.
    int shownLevel() const { return m_nShownLevel; }
    bool done() const { return m_nShownLevel >= m_nNewLevel && m_bLastLevelReached; }
    int need(int level) const;

    // "success-hero-" or "success-equipment-" with "maxlevel", "levelup" or "nolevelup".
    static std::string resultTimeline(bool knight, int oldLevel, int newLevel, int maxLevel);

private:
    int m_nOldLevel;
    int m_nOldExp;
    int m_nNewLevel;
    int m_nNewExp;
    int m_nShownLevel;
    bool m_bLastLevelReached = false;
    NeedAt m_needAt;
};
