#pragma once

#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class DeadBattleSortInfo;
}

// One player of the blood-battle ranking.
class BloodBattleRankRoleInfo {
public:
    explicit BloodBattleRankRoleInfo(const out_base::DeadBattleSortInfo& message);
    virtual ~BloodBattleRankRoleInfo() = default;

    int getId() const { return id; }
    std::string getName() const { return name; }
    int getLevel() const { return level; }
    int getStar() const { return star; }
    int getBattleLevel() const { return battle_level; }
    int getRank() const { return rank; }
    PreviewKnightInfo* getPreviewKnightInfo() { return &pk; }

private:
    int id = 0;
    std::string name;
    int star = 0;
    int battle_level = 0;  // the stage reached
    int level = 0;         // the player's level
    int rank = 0;
    PreviewKnightInfo pk;
};
