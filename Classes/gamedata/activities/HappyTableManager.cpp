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
    m_drawInfo.initWithMessage(message);
}

void HappyTableManager::setActivityWindow(int64_t start, int64_t end) {
    m_startTime = start;
    m_endTime = end;
}

namespace {

// The server clock's 32-bit seconds, widened with their sign.
int64_t now() { return int64_t(int32_t(ServerTime::getInstance()->getCurrentTime())); }

}  // namespace

bool HappyTableManager::isOpen() const {
    const int64_t time = now();
    return time >= m_startTime && time <= m_endTime && m_endTime != 0;
}

int64_t HappyTableManager::getRemainTime() const {
    const int64_t time = now();
    if (time < m_startTime || m_endTime < time || m_endTime == 0) return 0;
    return m_endTime - time;
}
