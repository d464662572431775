#include "BloodBattleRankItem.h"

#include "BloodBattleDataManager.h"
#include "BloodBattleRankRoleInfo.h"
#include "RankAvatar.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;

BloodBattleRankItem::BloodBattleRankItem()
    : LayoutOwner("BloodBattleRankItem",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelStarNum", &m_pLabelStarNum},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pSpriteHead", &m_pSpriteHead},
                   {"m_pSpriteRank", &m_pSpriteRank}},
                  {}) {}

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
