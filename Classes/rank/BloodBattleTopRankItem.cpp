#include "BloodBattleTopRankItem.h"

#include "BloodBattleDataManager.h"
#include "BloodBattleRankRoleInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

BloodBattleTopRankItem* BloodBattleTopRankItem::createWithCCBI(const char* file) {
    return createRow<BloodBattleTopRankItem>(file, "BloodBattleTopRankItem");
}

BloodBattleTopRankItem::~BloodBattleTopRankItem() {
    CC_SAFE_RELEASE(m_pLabelMaxStarNum);
    CC_SAFE_RELEASE(m_pLabelMaxLevelNum);
}

bool BloodBattleTopRankItem::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (TopRankItem::onAssignCCBMemberVariable(target, memberName, node)) return true;
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pLabelMaxStarNum")
        return bindCCBMember(m_pLabelMaxStarNum, node, "BloodBattleTopRankItem", memberName);
    if (name == "m_pLabelMaxLevelNum")
        return bindCCBMember(m_pLabelMaxLevelNum, node, "BloodBattleTopRankItem", memberName);
    return false;
}

bool BloodBattleTopRankItem::hasMembers() const {
    return TopRankItem::hasMembers() && m_pLabelMaxStarNum && m_pLabelMaxLevelNum;
}

void BloodBattleTopRankItem::refresh() {
    BloodBattleRankRoleInfo* entry = BloodBattleDataManager::getInstance()->getRankRoleInfoAt(getIndex());
    if (!entry) return;
    m_pLabelMaxStarNum->setString(std::to_string(entry->getStar()).c_str());
    m_pLabelMaxLevelNum->setString(std::to_string(entry->getBattleLevel()).c_str());
    showEntry(entry->getName(), entry->getLevel(), entry->getPreviewKnightInfo()->getKnightInfoId(), entry->getRank());
}
