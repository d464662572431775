#include "HappyTableManager.h"

#include "ServerTime.h"
#include "brel.pb.h"

HappyTableManager* HappyTableManager::getInstance() {
    static HappyTableManager instance;
    return &instance;
}

HappyTableManager::HappyTableManager() = default;

HappyTableManager::~HappyTableManager() = default;

std::vector<uint32_t>& HappyTableManager::awardList(uint32_t type) {
    return type == 1 ? m_firstAwards : m_secondAwards;
}

const std::vector<uint32_t>& HappyTableManager::getAwardList(uint32_t type) const {
    return type == 1 ? m_firstAwards : m_secondAwards;
}

void HappyTableManager::setTableInfo(const brel::S2C_GetTurnTableInfo& message) {
    m_score = message.score();
    m_point = message.point();
    m_refreshTimes = message.refresh_times();
    awardList(message.type()).assign(message.award_list().begin(), message.award_list().end());
}

void HappyTableManager::refreshTableInfo(const brel::S2C_RefreshTurnTableInfo& message) {
    m_refreshTimes = message.refresh_times();
    awardList(message.type()).assign(message.award_list().begin(), message.award_list().end());
}

void HappyTableManager::setDrawResult(const brel::S2C_DrawTurnTableInfo& message) {
    m_drawResult = std::make_unique<brel::S2C_DrawTurnTableInfo>(message);
}

void HappyTableManager::setActivityWindow(uint64_t start, uint64_t end) {
    m_windowStart = start;
    m_windowEnd = end;
}

bool HappyTableManager::isOpen() const {
    const uint64_t now = ServerTime::getInstance()->getCurrentTime();
    return m_windowStart <= now && now <= m_windowEnd;
}
