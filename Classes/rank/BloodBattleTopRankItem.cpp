#include "BloodBattleTopRankItem.h"

#include "BloodBattleDataManager.h"
#include "BloodBattleRankRoleInfo.h"
#include "label_nodes/CCLabelTTF.h"

#include <string>

using namespace engine;

BloodBattleTopRankItem::BloodBattleTopRankItem()
    : LayoutSubclass("BloodBattleTopRankItem",
                     {{"m_pLabelMaxStarNum", &m_pLabelMaxStarNum}, {"m_pLabelMaxLevelNum", &m_pLabelMaxLevelNum}}) {}

void BloodBattleTopRankItem::refresh() {
    BloodBattleRankRoleInfo* entry = BloodBattleDataManager::getInstance()->getRankRoleInfoAt(getIndex());
    if (!entry) return;
    m_pLabelMaxStarNum->setString(std::to_string(entry->getStar()).c_str());
    m_pLabelMaxLevelNum->setString(std::to_string(entry->getBattleLevel()).c_str());
    showEntry(entry->getName(), entry->getLevel(), entry->getPreviewKnightInfo()->getKnightInfoId(), entry->getRank());
}
