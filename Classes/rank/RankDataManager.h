#pragma once

#include <memory>
#include <vector>

#include "RoleLevelRankInfo.h"
#include "SeptRankInfo.h"

// The level ranking and the clan ranking as the server last sent them. Entries are shared, so
// one a page holds stays as it was when a later reply replaces the list.
class RankDataManager {
public:
    using LevelEntry = std::shared_ptr<const RoleLevelRankInfo>;
    using SeptEntry = std::shared_ptr<const SeptRankInfo>;

    static RankDataManager* getInstance();
    virtual ~RankDataManager() = default;

    void addRoleLevelRank(const out_base::RoleLevelSortInfo& message);
    void addSeptRank(const out_base::SeptInfo& message);
    const std::vector<LevelEntry>& getRoleLevelRankList() const { return m_levelRanking; }
    const std::vector<SeptEntry>& getSeptRankList() const { return m_septRanking; }
    // Null past the end.
    LevelEntry getRoleLevelRankAt(size_t index) const;
    SeptEntry getSeptRankAt(size_t index) const;
    void clearRoleLevelRanking() { m_levelRanking.clear(); }
    void clearSeptRanking() { m_septRanking.clear(); }
    void reset();

private:
    RankDataManager() = default;

    std::vector<LevelEntry> m_levelRanking;
    std::vector<SeptEntry> m_septRanking;
};
