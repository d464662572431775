#pragma once

#include <string>

#include "PreviewKnightInfo.h"

namespace out_base {
class RoleLevelSortInfo;
}

// A player of the level ranking, with the first hero for the avatar.
class RoleLevelRankInfo {
public:
    explicit RoleLevelRankInfo(const out_base::RoleLevelSortInfo& message);
    virtual ~RoleLevelRankInfo() = default;

    int getId() const { return id; }
    std::string getName() const { return name; }
    int getLevel() const { return level; }
    int getRank() const { return rank; }
    int getMinAttack() const { return min_attack; }
    int getMaxAttack() const { return max_attack; }
    const PreviewKnightInfo& getPreviewKnightInfo() const { return pk; }

    int id = 0;
    std::string name;
    int level = 0, rank = 0, min_attack = 0, max_attack = 0;
    PreviewKnightInfo pk;
};
