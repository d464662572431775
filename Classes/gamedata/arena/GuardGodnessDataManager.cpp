#include "GuardGodnessDataManager.h"

#include "DataManager.h"
#include "GuardGodnessConfig.h"

namespace {

const int kOpenLevel = 15;
const int kCallsBeforeAnyStage = 5;
const int kCallsPerDay = 6;

}  // namespace

GuardGodnessDataManager* GuardGodnessDataManager::getInstance() {
    static GuardGodnessDataManager instance;
    return &instance;
}

void GuardGodnessDataManager::updateBattleInfo(const brel::S2C_GGBattleInfo& message) {
    if (!m_battleInfo) m_battleInfo = std::make_unique<GuardGodnessBattleInfo>();
    m_battleInfo->initWithMessage(message);
}

void GuardGodnessDataManager::clearCooldown() {
    if (m_battleInfo) m_battleInfo->setCd(0);
}

int GuardGodnessDataManager::getRemainingCount() const {
    if (DataManager::getInstance()->getRoleInfo().level < kOpenLevel) return 0;
    if (!m_battleInfo) return kCallsBeforeAnyStage;
    const GuardGodnessCfg* stage = GuardGodnessConfig::getInstance()->getGuardGodnessCfg(m_battleInfo->getInfoId());
    return kCallsPerDay - (m_battleInfo->getBattleFlag() ? 1 : 0) - (stage ? stage->num : 0);
}
