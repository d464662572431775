#pragma once

#include <array>

class KnightInfo;

// The faction bonuses of a clan line-up: the skills of every hero placed in it, summed into an
// attack and a defence rate for each of the four factions.
class SeptLineupCalculator {
public:
    static const int kFactions = 4;

    static SeptLineupCalculator* getInstance();
    virtual ~SeptLineupCalculator() = default;

    // Sums the line-up's heroes (1 attack, 2 defence) and recomputes that line-up's slots.
    void calculate(int type);
    // The rates of a faction 1 to 4; 0 for any other.
    float getAttackRate(int faction) const;
    float getDefenceRate(int faction) const;
    int getLineupType() const { return m_lineupType; }

    void sumRates();
    void addKnight(const KnightInfo* knight);
    void addSkill(int skillId);
    void addRate(int faction, int kind, int value);

private:
    SeptLineupCalculator() = default;

    std::array<float, kFactions> m_attackRate{};
    std::array<float, kFactions> m_defenceRate{};
    int m_lineupType = 1;
};
