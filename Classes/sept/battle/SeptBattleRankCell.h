#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class SeptBattleRankInfo;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One clan of the point battle's ranking: badge, name, level and score; even rows on a background.
class SeptBattleRankCell : public LayoutOwner<SeptBattleRankCell, CCTableViewItem> {
public:
    SeptBattleRankCell();
    static const char* layoutFile() { return "ui_ccb/sept_battle_rank_item.ccbi"; }

    void updateItem(CCTableViewExt* table, unsigned int index) override;

private:
    void showRankInfo(const SeptBattleRankInfo& row);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelScore = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    engine::CCSprite* m_pRankNumber = nullptr;
};
