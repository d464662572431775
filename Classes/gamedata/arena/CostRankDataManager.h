#pragma once

#include <memory>
#include <vector>

#include "CostRankRoleInfo.h"

// The spending rank as the server last sent it; entries are shared, so one a page holds stays
// as it was when the next reply replaces the list.
class CostRankDataManager {
public:
    using Entry = std::shared_ptr<const CostRankRoleInfo>;

    static CostRankDataManager* getInstance();
    virtual ~CostRankDataManager() = default;

    void clear() { m_entries.clear(); }
    void addRoleInfo(const out_base::CostSortInfo& message);
    size_t getCount() const { return m_entries.size(); }
    // Null when the index is not below the count.
    Entry getItem(size_t index) const { return index < m_entries.size() ? m_entries[index] : nullptr; }

private:
    CostRankDataManager() = default;

    std::vector<Entry> m_entries;
};
