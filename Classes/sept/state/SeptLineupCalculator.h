#pragma once

#include <array>

#include "IEquippedCards.h"

class KnightInfo;

// The faction bonuses of a clan line-up: the skills of every hero placed in it, summed into an
// attack and a defence rate for each of the four factions.
class SeptLineupCalculator : public IFactionBonus {
public:
    static const int kFactions = 4;

    static SeptLineupCalculator* getInstance();
    ~SeptLineupCalculator() override;

    // Sums the line-up's heroes (1 attack, 2 defence) and recomputes that line-up's slots.
    void calculate(int type);
    // The rates of a faction 1 to 4; 0 for any other.
    float getAttackRate(int faction) const override;
    float getDefenceRate(int faction) const;
    // The defence rate, as the clan line-ups' slots read it.
    float getDefendRate(int faction) const override { return getDefenceRate(faction); }
    int getLineupType() const { return m_lineupType; }

    void sumRates();
    void addKnight(const KnightInfo* knight);
    void addSkill(int skillId);
    void addRate(int faction, int kind, int value);

private:
    SeptLineupCalculator();

    std::array<float, kFactions> m_attackRate{};
    std::array<float, kFactions> m_defenceRate{};
    int m_lineupType = 1;
};
