#include "BloodBattleRankItem.h"

#include "BloodBattleDataManager.h"
#include "BloodBattleRankRoleInfo.h"
#include "RankAvatar.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

namespace {

const char* const kOwner = "BloodBattleRankItem";

}  // namespace

BloodBattleRankItem* BloodBattleRankItem::createWithCCBI(const char* file) {
    BloodBattleRankItem* item = new BloodBattleRankItem();
    if (!item->initWithCCBI(file) || !item->m_pLabelName || !item->m_pLabelStarNum || !item->m_pLabelLevel ||
        !item->m_pSpriteHead || !item->m_pSpriteRank) {
        CCLog("BloodBattleRankItem: %s cannot be read or lacks a member", file);
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

BloodBattleRankItem::~BloodBattleRankItem() {
    CC_SAFE_RELEASE(m_pLabelName);
    CC_SAFE_RELEASE(m_pLabelStarNum);
    CC_SAFE_RELEASE(m_pLabelLevel);
    CC_SAFE_RELEASE(m_pSpriteHead);
    CC_SAFE_RELEASE(m_pSpriteRank);
}

bool BloodBattleRankItem::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pLabelName") return bindCCBMember(m_pLabelName, node, kOwner, memberName);
    if (name == "m_pLabelStarNum") return bindCCBMember(m_pLabelStarNum, node, kOwner, memberName);
    if (name == "m_pLabelLevel") return bindCCBMember(m_pLabelLevel, node, kOwner, memberName);
    if (name == "m_pSpriteHead") return bindCCBMember(m_pSpriteHead, node, kOwner, memberName);
    if (name == "m_pSpriteRank") return bindCCBMember(m_pSpriteRank, node, kOwner, memberName);
    return false;
}

void BloodBattleRankItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    if (BloodBattleRankRoleInfo* entry = BloodBattleDataManager::getInstance()->getRankRoleInfoAt(index)) fill(*entry);
}

std::string BloodBattleRankItem::nameText(const std::string& name, int level) {
    return name + "  (LV " + std::to_string(level) + ")";
}

void BloodBattleRankItem::fill(BloodBattleRankRoleInfo& entry) {
    m_pLabelName->setString(nameText(entry.getName(), entry.getLevel()).c_str());
    m_pLabelStarNum->setString(std::to_string(entry.getStar()).c_str());
    m_pLabelLevel->setString(std::to_string(entry.getBattleLevel()).c_str());
    RankAvatar::show(m_pSpriteHead, m_pImageLoader, entry.getPreviewKnightInfo()->getKnightInfoId());
    RankAvatar::showBadge(m_pSpriteRank, m_pImageLoader, entry.getRank());
}
