#pragma once

#include <cstdint>

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One player of the spending rank: place, name, level and gold spent; the first three places show
// their picture, the others their number.
class CostRankItem : public LayoutOwner<CostRankItem, CCTableViewItem> {
public:
    CostRankItem();
    static const char* layoutFile() { return "ui_ccb/cost_rank_item.ccbi"; }

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setRank(uint32_t rank);

    engine::CCLabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::CCSprite* getRankSprite() const { return m_pSpriteRank; }
    engine::CCLabelTTF* getLevelLabel() const { return m_pLabelLevel; }
    engine::CCLabelTTF* getGoldLabel() const { return m_pLabelGold; }
    engine::CCSprite* getRankNumberNode() const { return m_pRankNumber; }
    engine::CCSprite* getBackground() const { return m_pSpriteBG; }

private:
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelGold = nullptr;
    engine::CCSprite* m_pRankNumber = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
};
