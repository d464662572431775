#include "LevelRankItem.h"

#include "RankDataManager.h"
#include "RoleLevelRankInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

LevelRankItem* LevelRankItem::createWithCCBI(const char* file) {
    return createRow<LevelRankItem>(file, "LevelRankItem");
}

LevelRankItem::~LevelRankItem() {
    CC_SAFE_RELEASE(m_pLabelAttack);
    CC_SAFE_RELEASE(m_pLabelDefence);
}

bool LevelRankItem::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (TopRankItem::onAssignCCBMemberVariable(target, memberName, node)) return true;
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pLabelAttack") return bindCCBMember(m_pLabelAttack, node, "LevelRankItem", memberName);
    if (name == "m_pLabelDefence") return bindCCBMember(m_pLabelDefence, node, "LevelRankItem", memberName);
    return false;
}

bool LevelRankItem::hasMembers() const { return TopRankItem::hasMembers() && m_pLabelAttack && m_pLabelDefence; }

void LevelRankItem::refresh() {
    const RankDataManager::LevelEntry entry = RankDataManager::getInstance()->getRoleLevelRankAt(getIndex());
    if (!entry) return;
    m_pLabelAttack->setString(
        (std::to_string(entry->getMinAttack()) + "-" + std::to_string(entry->getMaxAttack())).c_str());
    m_pLabelDefence->setString("?");
    showEntry(entry->getName(), entry->getLevel(), entry->getPreviewKnightInfo().getKnightInfoId(), entry->getRank());
}
