#pragma once

class KnightInfo;
class EquipmentInfo;

// The player's equipped cards by id, as the game-state data manager holds them.
class IEquippedCards {
public:
    virtual ~IEquippedCards() = default;
    virtual KnightInfo* findEquippedKnightById(int id) const = 0;
    virtual EquipmentInfo* findEquippedEquipmentById(int id) const = 0;
};

// The line-up's faction bonus rates (fractions), by faction 1-4.
class IFactionBonus {
public:
    virtual ~IFactionBonus() = default;
    virtual float getAttackRate(int faction) const = 0;
    virtual float getDefendRate(int faction) const = 0;
};
