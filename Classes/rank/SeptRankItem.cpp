#include "SeptRankItem.h"

#include "RankDataManager.h"
#include "SeptConfig.h"
#include "SeptRankInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

SeptRankItem* SeptRankItem::createWithCCBI(const char* file) { return createRow<SeptRankItem>(file, "SeptRankItem"); }

SeptRankItem::~SeptRankItem() {
    CC_SAFE_RELEASE(m_pLabelDefence);
    CC_SAFE_RELEASE(m_pLabelAttack);
    CC_SAFE_RELEASE(m_pLabelMasterName);
}

bool SeptRankItem::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (TopRankItem::onAssignCCBMemberVariable(target, memberName, node)) return true;
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pLabelDefence") return bindCCBMember(m_pLabelDefence, node, "SeptRankItem", memberName);
    if (name == "m_pLabelAttack") return bindCCBMember(m_pLabelAttack, node, "SeptRankItem", memberName);
    if (name == "m_pLabelMasterName") return bindCCBMember(m_pLabelMasterName, node, "SeptRankItem", memberName);
    return false;
}

bool SeptRankItem::hasMembers() const {
    return TopRankItem::hasMembers() && m_pLabelDefence && m_pLabelAttack && m_pLabelMasterName;
}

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
