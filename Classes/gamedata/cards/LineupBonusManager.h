#pragma once

#include "IEquippedCards.h"
#include "ILineupBonuses.h"

// The line-up skill rates (an attack and a defend rate for each of the four factions, summed
// from the line-up knights' skills that target the line-up) and the capped beauty bonuses, with
// the recomputation that follows every change of the line-up.
class LineupBonusManager : public ILineupBonuses, public IFactionBonus {
public:
    static const int kFactionCount = 4;
    static const int kBeautyBonusCount = 4;

    static LineupBonusManager* getInstance();

    // Beauty and skill bonuses, then every slot's combos and totals, the role's totals and 1122.
    void refresh() override;
    void refreshBeautyBonus() override;
    void refreshSkillBonus();

    // Faction 1 to 4; 0 for any other.
    float getAttackRate(int faction) const override;
    float getDefendRate(int faction) const override;
    // Bonus 1 to 4 in percent; 0 for any other.
    int getBeautyBonus(int n) const override;

private:
    LineupBonusManager() = default;
    void addSkill(int skillId);
    void addBonus(int faction, int kind, int value);
    void addRate(int faction, int kind, float x);

    float m_rates[kFactionCount][2] = {};
    int m_beautyBonus[kBeautyBonusCount] = {};
};
