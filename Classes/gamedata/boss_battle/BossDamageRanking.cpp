#include "BossDamageRanking.h"

#include "DataManager.h"

namespace {

const uint32_t kOwnLine = 1;
const uint32_t kKillerLine = 2;
const uint32_t kRankedLines = 2;  // a ranked line's group is its rank + 2

template <class Lines>
BossBattleSort* at(const Lines& lines, unsigned index) {
    return index < lines.size() ? lines[index].get() : nullptr;
}

template <class Lines>
BossBattleSort* find(const Lines& lines, uint32_t roleId) {
    for (const auto& line : lines)
        if (line->id == roleId) return line.get();
    return nullptr;
}

}  // namespace

BossBattleSort* BossDamageRanking::getSort(unsigned index) const { return at(m_sorts, index); }

BossBattleSort* BossDamageRanking::getFinalRanking(unsigned index) const { return at(m_finalRanking, index); }

BossBattleSort* BossDamageRanking::findFinalRanking(uint32_t roleId) const { return find(m_finalRanking, roleId); }

BossBattleSort* BossDamageRanking::findSort(uint32_t roleId) const { return find(m_sorts, roleId); }

void BossDamageRanking::addSort(const BossBattleSort& line) {
    if (BossBattleSort* known = findSort(line.id))
        *known = line;
    else
        m_sorts.push_back(std::make_unique<BossBattleSort>(line));
}

void BossDamageRanking::addDamage(const BossBattleSort& attack) {
    if (BossBattleSort* known = findSort(attack.id))
        known->damage += attack.damage;
    else
        m_sorts.push_back(std::make_unique<BossBattleSort>(attack));
}

void BossDamageRanking::sortByDamage() {
    for (size_t i = 0; i < m_sorts.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < m_sorts.size(); ++j)
            if (m_sorts[j]->damage > m_sorts[best]->damage) best = j;
        std::swap(m_sorts[i], m_sorts[best]);
        m_sorts[best]->rank = uint32_t(best + 1);
        m_sorts[i]->rank = uint32_t(i + 1);
    }
}

void BossDamageRanking::appendFinal(const BossBattleSort& line, uint32_t order) {
    m_finalRanking.push_back(std::make_unique<BossBattleSort>(line));
    m_finalRanking.back()->order = order;
}

// A top line belongs to a player ranked 1 to the top rank and never shows the killing blow.
void BossDamageRanking::appendTopLine(const BossBattleSort& line) {
    if (line.rank < 1 || line.rank > m_topRanks) return;
    appendFinal(line, line.rank + kRankedLines);
    m_finalRanking.back()->last_killer = 0;
}

void BossDamageRanking::addFinalRanking(const BossBattleSort& line) {
    if (line.id == DataManager::getInstance()->getRoleInfo().id) {
        if (line.last_killer == 1) {
            appendFinal(line, kKillerLine);
            m_finalRanking.back()->rank = 0;
        }
        appendTopLine(line);
        appendFinal(line, kOwnLine);
        m_finalRanking.back()->last_killer = 0;
    } else if (line.last_killer != 0) {
        appendTopLine(line);
        appendFinal(line, kKillerLine);
    } else {
        appendFinal(line, line.rank + kRankedLines);
    }
}

void BossDamageRanking::sortFinalRanking() {
    for (size_t i = 0; i + 1 < m_finalRanking.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < m_finalRanking.size(); ++j)
            if (m_finalRanking[j]->order < m_finalRanking[best]->order) best = j;
        std::swap(m_finalRanking[i], m_finalRanking[best]);
    }
}

void BossDamageRanking::clear() {
    m_sorts.clear();
    m_finalRanking.clear();
}
