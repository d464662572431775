#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "BossBattleSort.h"

// The two damage rankings of a boss battle: the live one, largest damage first, and the final one
// of the ended battle, in which the player's own line and the killer's line come first, then the
// lines of the top ranks, then everybody by rank.
class BossDamageRanking {
public:
    // The ranks 1 to topRanks get a top line of their own in the final ranking.
    explicit BossDamageRanking(uint32_t topRanks) : m_topRanks(topRanks) {}

    unsigned getSortCount() const { return unsigned(m_sorts.size()); }
    BossBattleSort* getSort(unsigned index) const;
    unsigned getFinalRankingCount() const { return unsigned(m_finalRanking.size()); }
    BossBattleSort* getFinalRanking(unsigned index) const;
    BossBattleSort* findFinalRanking(uint32_t roleId) const;

    void clearSorts() { m_sorts.clear(); }
    // A known player's line is filled again; a new player's is appended.
    void addSort(const BossBattleSort& line);
    // One attack: its damage adds to a known player's line; a new player's line is appended.
    void addDamage(const BossBattleSort& attack);
    // Largest damage first, the first of equal damages ahead; ranks become positions + 1.
    void sortByDamage();

    void clearFinalRanking() { m_finalRanking.clear(); }
    // The player's own line, a killer's line and a top line apart from the ranked line.
    void addFinalRanking(const BossBattleSort& line);
    // By ascending group; of equal groups the first added goes first.
    void sortFinalRanking();

    void clear();

private:
    using Lines = std::vector<std::unique_ptr<BossBattleSort>>;

    BossBattleSort* findSort(uint32_t roleId) const;
    void appendFinal(const BossBattleSort& line, uint32_t order);
    void appendTopLine(const BossBattleSort& line);

    uint32_t m_topRanks;
    Lines m_sorts;
    Lines m_finalRanking;
};
