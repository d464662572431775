#include "SeptBattleRankCell.h"

#include "SeptBattleDataManager.h"
#include "SeptBattleRankBadge.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;

namespace {

const char* kSuffixFrame = "beauty_rank_th.png";

}  // namespace

SeptBattleRankCell::SeptBattleRankCell()
    : LayoutOwner("SeptBattleRankCell",
                  {{"m_pLabelName", &m_pLabelName},
                   {"m_pLabelLevel", &m_pLabelLevel},
                   {"m_pLabelScore", &m_pLabelScore},
                   {"m_pSpriteRank", &m_pSpriteRank},
                   {"m_pSpriteBG", &m_pSpriteBG}},
                  {}) {}

void SeptBattleRankCell::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    m_pSpriteBG->setVisible(index % 2 == 0);
    if (const SeptBattleRankInfo* row = SeptBattleDataManager::getInstance()->getRankInfoAt(index)) showRankInfo(*row);
}

void SeptBattleRankCell::showRankInfo(const SeptBattleRankInfo& row) {
    m_pLabelName->setString(row.getName().c_str());
    m_pLabelLevel->setString(std::to_string(row.getLevel()).c_str());
    m_pLabelScore->setString(std::to_string(row.getScore()).c_str());
    showSeptBattleRankBadge(m_pSpriteRank, m_pRankNumber, int(row.getRank()), kSuffixFrame);
}
