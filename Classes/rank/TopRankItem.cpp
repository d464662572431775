#include "TopRankItem.h"

#include "RankAvatar.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"

#include <string>
#include <utility>

using namespace engine;

TopRankItem::TopRankItem(const char* owner, Members members)
    : LayoutOwner(owner,
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelRank", &m_pLabelRank},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pAvatarHead", &m_pAvatarHead},
                   {"m_pSpriteRank", &m_pSpriteRank}},
                  std::move(members), {}) {}

void TopRankItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    m_index = index;
    refresh();
}

void TopRankItem::setHeadIcon(int heroId) { RankAvatar::show(m_pAvatarHead, m_pImageLoader, heroId); }

void TopRankItem::showEntry(const std::string& name, int level, int heroId, int rank) {
    m_pLabelName->setString(name.c_str());
    m_pLabelLevel->setString(("LV " + std::to_string(level)).c_str());
    setHeadIcon(heroId);
    RankAvatar::showBadge(m_pSpriteRank, m_pImageLoader, rank);
}
