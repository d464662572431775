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

int GuardGodnessDataManager::remainingCount(const GuardGodnessBattleInfo* stage) {
    if (DataManager::getInstance()->getRoleInfo().level < kOpenLevel) return 0;
    if (!stage) return kCallsBeforeAnyStage;
    const GuardGodnessCfg* row = GuardGodnessConfig::getInstance()->getGuardGodnessCfg(stage->getInfoId());
    return kCallsPerDay - (stage->getBattleFlag() ? 1 : 0) - (row ? row->num : 0);
}
