#include "LevelRankItem.h"

#include "RankDataManager.h"
#include "RoleLevelRankInfo.h"
#include "label_nodes/CCLabelTTF.h"

#include <string>

using namespace engine;

LevelRankItem::LevelRankItem()
    : LayoutSubclass("LevelRankItem", {{"m_pLabelAttack", &m_pLabelAttack}, {"m_pLabelDefence", &m_pLabelDefence}}) {}

void LevelRankItem::refresh() {
    const RankDataManager::LevelEntry entry = RankDataManager::getInstance()->getRoleLevelRankAt(getIndex());
    if (!entry) return;
    m_pLabelAttack->setString(
        (std::to_string(entry->getMinAttack()) + "-" + std::to_string(entry->getMaxAttack())).c_str());
    m_pLabelDefence->setString("?");
    showEntry(entry->getName(), entry->getLevel(), entry->getPreviewKnightInfo().getKnightInfoId(), entry->getRank());
}
