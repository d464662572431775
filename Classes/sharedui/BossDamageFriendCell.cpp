#include "BossDamageFriendCell.h"

#include "SeptAvatar.h"
#include "SeptBossBattleDataManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBMemberBinding.h"

#include <string>

using namespace engine;

bool BossDamageFriendCell::initCell(BossDamageFriendCell* cell, const char* file) {
    if (cell->initWithCCBI(file) && cell->m_pLabelName && cell->m_pLabelRank && cell->m_pLabelDamage &&
        cell->m_pSpriteAvatar) {
        cell->autorelease();
        return true;
    }
    CCLog("BossDamageFriendCell: %s cannot be read or lacks a member", file);
    cell->release();
    return false;
}

BossDamageFriendCell* BossDamageFriendCell::createWithCCBI(const char* file) {
    BossDamageFriendCell* cell = new BossDamageFriendCell();
    return initCell(cell, file) ? cell : nullptr;
}

BossDamageFriendCell::~BossDamageFriendCell() {
    for (CCObject* member :
         std::initializer_list<CCObject*>{m_pLabelName, m_pLabelRank, m_pLabelDamage, m_pSpriteAvatar})
        CC_SAFE_RELEASE(member);
}

bool BossDamageFriendCell::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "BossDamageFriendCell";
    if (member == "m_pLabelName") return bindCCBMember(m_pLabelName, node, owner, name);
    if (member == "m_pLabelRank") return bindCCBMember(m_pLabelRank, node, owner, name);
    if (member == "m_pLabelDamage") return bindCCBMember(m_pLabelDamage, node, owner, name);
    if (member == "m_pSpriteAvatar") return bindCCBMember(m_pSpriteAvatar, node, owner, name);
    return false;
}

void BossDamageFriendCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    showSortInfo(SeptBossBattleDataManager::getInstance()->getSort(index));
}

void BossDamageFriendCell::showSortInfo(const BossBattleSort* entry) {
    if (!entry) return;
    m_pLabelName->setString(entry->getName().c_str());
    m_pLabelRank->setString(std::to_string(entry->getRank()).c_str());
    m_pLabelDamage->setString(std::to_string(entry->getDamage()).c_str());
    showAvatar(int(entry->getPreviewKnight().getKnightInfoId()));
}

void BossDamageFriendCell::showAvatar(int heroId) { showSeptHeroAvatar(m_pSpriteAvatar, m_pImageLoader, heroId); }
