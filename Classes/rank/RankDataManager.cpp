#include "RankDataManager.h"

#include "out_base.pb.h"

RankDataManager* RankDataManager::getInstance() {
    static RankDataManager* instance = new RankDataManager();
    return instance;
}

void RankDataManager::addRoleLevelRank(const out_base::RoleLevelSortInfo& message) {
    m_levelRanking.push_back(std::make_shared<RoleLevelRankInfo>(message));
}

void RankDataManager::addSeptRank(const out_base::SeptInfo& message) {
    m_septRanking.push_back(std::make_shared<SeptRankInfo>(message));
}

RankDataManager::LevelEntry RankDataManager::getRoleLevelRankAt(size_t index) const {
    return index < m_levelRanking.size() ? m_levelRanking[index] : nullptr;
}

RankDataManager::SeptEntry RankDataManager::getSeptRankAt(size_t index) const {
    return index < m_septRanking.size() ? m_septRanking[index] : nullptr;
}

void RankDataManager::reset() {
    clearRoleLevelRanking();
    clearSeptRanking();
}
