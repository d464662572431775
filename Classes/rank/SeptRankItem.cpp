#include "SeptRankItem.h"

#include "RankDataManager.h"
#include "SeptConfig.h"
#include "SeptRankInfo.h"
#include "label_nodes/CCLabelTTF.h"

#include <string>

using namespace engine;

SeptRankItem::SeptRankItem()
    : LayoutSubclass("SeptRankItem", {{"m_pLabelDefence", &m_pLabelDefence},
                                      {"m_pLabelAttack", &m_pLabelAttack},
                                      {"m_pLabelMasterName", &m_pLabelMasterName}}) {}

// A clan level without a row in the clan table shows its members alone.
std::string SeptRankItem::memberText(int members, int level) {
    const SeptLevelCfg* row = SeptConfig::getInstance()->getSeptLevelCfg(level);
    return row ? std::to_string(members) + "/" + std::to_string(row->members) : std::to_string(members);
}

void SeptRankItem::refresh() {
    const RankDataManager::SeptEntry entry = RankDataManager::getInstance()->getSeptRankAt(getIndex());
    if (!entry) return;
    m_pLabelDefence->setString(memberText(entry->getSize(), entry->getLevel()).c_str());
    m_pLabelAttack->setString(std::to_string(entry->getDisplayValue()).c_str());
    m_pLabelMasterName->setString(entry->getMasterName().c_str());
    showEntry(entry->getName(), entry->getLevel(), entry->getPreviewKnightInfo().getKnightInfoId(), entry->getRank());
}
