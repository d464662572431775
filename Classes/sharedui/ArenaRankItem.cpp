#include "ArenaRankItem.h"

#include "ArenaDataManager.h"
#include "ArenaRoleInfo.h"
#include "QorvLanguage.h"
#include "RankAvatar.h"
#include "PlayerDialogs.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

namespace {

const char* const kOwner = "ArenaRankItem";
const unsigned kRankText = 17004;

}  // namespace

ArenaRankItem* ArenaRankItem::createWithCCBI(const char* file) {
    ArenaRankItem* item = new ArenaRankItem();
    if (!item->initWithCCBI(file) || !item->m_pLabelName || !item->m_pLabelRank || !item->m_pLabelLevel ||
        !item->m_pLabelAttack || !item->m_pLabelDefence || !item->m_pAvatarHead || !item->m_pSpriteRank) {
        CCLog("ArenaRankItem: %s cannot be read or lacks a member", file);
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

ArenaRankItem::~ArenaRankItem() {
    CC_SAFE_RELEASE(m_pLabelName);
    CC_SAFE_RELEASE(m_pLabelRank);
    CC_SAFE_RELEASE(m_pLabelLevel);
    CC_SAFE_RELEASE(m_pLabelAttack);
    CC_SAFE_RELEASE(m_pLabelDefence);
    CC_SAFE_RELEASE(m_pAvatarHead);
    CC_SAFE_RELEASE(m_pSpriteRank);
}

bool ArenaRankItem::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    const std::string name = memberName;
    if (name == "m_pLabelName") return bindCCBMember(m_pLabelName, node, kOwner, memberName);
    if (name == "m_pLabelRank") return bindCCBMember(m_pLabelRank, node, kOwner, memberName);
    if (name == "m_pLabelLevel") return bindCCBMember(m_pLabelLevel, node, kOwner, memberName);
    if (name == "m_pLabelAttack") return bindCCBMember(m_pLabelAttack, node, kOwner, memberName);
    if (name == "m_pLabelDefence") return bindCCBMember(m_pLabelDefence, node, kOwner, memberName);
    if (name == "m_pAvatarHead") return bindCCBMember(m_pAvatarHead, node, kOwner, memberName);
    if (name == "m_pSpriteRank") return bindCCBMember(m_pSpriteRank, node, kOwner, memberName);
    return false;
}

SEL_MenuHandler ArenaRankItem::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::string(name) == "onClickLineupBtn")
        return menu_selector(ArenaRankItem::onClickLineupBtn);
    return nullptr;
}

void ArenaRankItem::onClickLineupBtn(CCObject*) { PlayerDialogs::open(PlayerDialogs::Kind::RankedLineup, m_roleId); }

void ArenaRankItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    const std::vector<ArenaRoleInfo>* ranking = ArenaDataManager::getInstance()->getRankingList();
    if (index < ranking->size()) fill((*ranking)[index]);
}

void ArenaRankItem::fill(const ArenaRoleInfo& entry) {
    m_roleId = uint32_t(entry.getId());
    m_pLabelName->setString(entry.getName().c_str());
    m_pLabelLevel->setString(("LV " + std::to_string(entry.getLevel())).c_str());
    const std::string rank = std::to_string(entry.getRank());
    m_pLabelRank->setString(QorvLanguage::getInstance()->getTextWithStrings(kRankText, {rank.c_str()}).c_str());
    m_pLabelAttack->setString(
        (std::to_string(entry.getMinAttack()) + "-" + std::to_string(entry.getMaxAttack())).c_str());
    m_pLabelDefence->setString("?");
    showAvatar(int(entry.getFirstHeroInfoId()));
    RankAvatar::showBadge(m_pSpriteRank, m_pImageLoader, entry.getRank());
}

void ArenaRankItem::showAvatar(int heroId) { RankAvatar::show(m_pAvatarHead, m_pImageLoader, heroId); }
