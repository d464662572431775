#pragma once

#include <string>

// One clan of the point battle's ranking.
class SeptBattleRankInfo {
public:
    std::string getName() const { return name; }
    unsigned getLevel() const { return level; }
    unsigned getRank() const { return rank; }
    unsigned getScore() const { return score; }

    unsigned sept_id = 0;
    std::string name;
    unsigned level = 0, rank = 0, score = 0;
};
