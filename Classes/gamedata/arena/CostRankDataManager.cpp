#include "CostRankDataManager.h"

#include "out_base.pb.h"

CostRankDataManager* CostRankDataManager::getInstance() {
    static CostRankDataManager* instance = new CostRankDataManager();
    return instance;
}

void CostRankDataManager::addRoleInfo(const out_base::CostSortInfo& message) {
    m_entries.push_back(std::make_shared<CostRankRoleInfo>(message));
}
