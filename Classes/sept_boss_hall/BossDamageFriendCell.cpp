#include "BossDamageFriendCell.h"

#include "SeptAvatar.h"
#include "SeptBossBattleDataManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "platform/CCLog.h"

#include <string>

using namespace engine;

BossDamageFriendCell::BossDamageFriendCell()
    : LayoutOwner("BossDamageFriendCell",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelRank", &m_pLabelRank},
                   {"m_pLabelDamage", &m_pLabelDamage},
                   {"m_pSpriteAvatar", &m_pSpriteAvatar}},
                  {}) {}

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
