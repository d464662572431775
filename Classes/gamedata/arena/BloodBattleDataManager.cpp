#include "BloodBattleDataManager.h"

#include "brel.pb.h"

BloodBattleDataManager* BloodBattleDataManager::getInstance() {
    static BloodBattleDataManager instance;
    return &instance;
}

BloodBattleInfo& BloodBattleDataManager::info() {
    if (!m_info) m_info = std::make_unique<BloodBattleInfo>();
    return *m_info;
}

void BloodBattleDataManager::updateInfo(const brel::S2C_DeadBattleInfo& message) { info().initWithMessage(message); }

void BloodBattleDataManager::updateInfoEx(const brel::S2C_DeadBattleInfoEx& message) {
    info().initWithMessage(message);
}

void BloodBattleDataManager::addRankRoleInfo(const out_base::DeadBattleSortInfo& message) {
    m_ranking.push_back(std::make_unique<BloodBattleRankRoleInfo>(message));
}

BloodBattleRankRoleInfo* BloodBattleDataManager::getRankRoleInfoAt(unsigned index) const {
    return index < m_ranking.size() ? m_ranking[index].get() : nullptr;
}

void BloodBattleDataManager::reset() {
    m_ranking.clear();
    m_info.reset();
    m_lastBattleWon = true;
}
