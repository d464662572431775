#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One row of the beauty ranking: the rank (a picture for the first three, a drawn number with its
// suffix for the others), the player's name, total stars, number of beauties and level.
class BeautyRankItem : public LayoutOwner<BeautyRankItem, CCTableViewItem> {
public:
    BeautyRankItem();

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    // The x of the rank suffix beside a drawn number of that width.
    static float suffixOffset(int rank, float numberWidth);

    engine::CCSprite* getRankSprite() const { return m_pSpriteRank; }
    engine::CCSprite* getRankHolder() const { return m_pRankHolder; }
    engine::CCSprite* getBackground() const { return m_pSpriteBG; }
    engine::CCLabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::CCLabelTTF* getLoveLabel() const { return m_pLabelLoveNum; }
    engine::CCLabelTTF* getBeautyNumLabel() const { return m_pLabelBeautyNumTTF; }
    engine::CCLabelTTF* getLevelLabel() const { return m_pLabelLevel; }

private:
    void showRank(int rank);

    engine::CCSprite* m_pSpriteRank = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelLoveNum = nullptr;
    engine::CCLabelTTF* m_pLabelBeautyNumTTF = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    engine::CCSprite* m_pRankHolder = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};
