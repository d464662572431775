#pragma once

#include <vector>

struct HandbookCfg;

// The handbook entries the player has collected, and the table rows the handbook page shows.
class HandBookDataManager {
public:
    static HandBookDataManager* getInstance();
    virtual ~HandBookDataManager() = default;

    void setCollectedIds(const std::vector<int>& ids) { m_collectedIds = ids; }
    bool isCollected(int id) const;
    void clearCollectedIds() { m_collectedIds.clear(); }
    void setShownRows(const std::vector<HandbookCfg*>& rows) { m_shownRows = rows; }
    // At most count rows from first on; none from the end on or for a count below 1.
    std::vector<HandbookCfg*> getShownRows(int first, int count) const;

private:
    HandBookDataManager() = default;

    std::vector<int> m_collectedIds;
    std::vector<HandbookCfg*> m_shownRows;  // owned by the handbook table
};
