#include "BeautyTopRankItem.h"

#include "BeautyDataManager.h"
#include "BeautyRankRoleInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

BeautyTopRankItem* BeautyTopRankItem::createWithCCBI(const char* file) {
    return createRow<BeautyTopRankItem>(file, "BeautyTopRankItem");
}

BeautyTopRankItem::~BeautyTopRankItem() {
    CC_SAFE_RELEASE(m_pLabelStarNum);
    CC_SAFE_RELEASE(m_pLabelBeautyNum);
}

bool BeautyTopRankItem::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (TopRankItem::onAssignCCBMemberVariable(target, memberName, node)) return true;
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pLabelStarNum") return bindCCBMember(m_pLabelStarNum, node, "BeautyTopRankItem", memberName);
    if (name == "m_pLabelBeautyNum") return bindCCBMember(m_pLabelBeautyNum, node, "BeautyTopRankItem", memberName);
    return false;
}

bool BeautyTopRankItem::hasMembers() const { return TopRankItem::hasMembers() && m_pLabelStarNum && m_pLabelBeautyNum; }

void BeautyTopRankItem::refresh() {
    const BeautyRankRoleInfo* entry = BeautyDataManager::getInstance()->getRankRoleInfoAt(getIndex());
    if (!entry) return;
    m_pLabelStarNum->setString(std::to_string(entry->getStar()).c_str());
    m_pLabelBeautyNum->setString(std::to_string(entry->getBeautyNum()).c_str());
    showEntry(entry->getName(), int(entry->getLevel()), entry->getPreviewKnight().getKnightInfoId(),
              int(entry->getRank()));
}
