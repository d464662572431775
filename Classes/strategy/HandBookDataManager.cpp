#include "HandBookDataManager.h"

#include <algorithm>

HandBookDataManager* HandBookDataManager::getInstance() {
    static HandBookDataManager instance;
    return &instance;
}

bool HandBookDataManager::isCollected(int id) const {
    return std::find(m_collectedIds.begin(), m_collectedIds.end(), id) != m_collectedIds.end();
}

std::vector<HandbookCfg*> HandBookDataManager::getShownRows(int first, int count) const {
    if (first < 0 || count < 1 || size_t(first) >= m_shownRows.size()) return {};
    const size_t last = std::min(m_shownRows.size(), size_t(first) + size_t(count));
    return std::vector<HandbookCfg*>(m_shownRows.begin() + first, m_shownRows.begin() + long(last));
}
