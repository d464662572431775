#pragma once

#include <cstdint>

#include "LayoutFactory.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "MemberTable.h"
#include "tools/CCTableViewItem.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One player of the spending rank: place, name, level and gold spent; the first three places show
// their picture, the others their number.
class CostRankItem : public CCTableViewItem, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/cost_rank_item.ccbi"; }
    static CostRankItem* createWithCCBI(const char* file) { return LayoutFactory::create<CostRankItem>(file); }

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;

    void setRank(uint32_t rank);

    engine::CCLabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::CCSprite* getRankSprite() const { return m_pSpriteRank; }
    engine::CCLabelTTF* getLevelLabel() const { return m_pLabelLevel; }
    engine::CCLabelTTF* getGoldLabel() const { return m_pLabelGold; }
    engine::CCSprite* getRankNumberNode() const { return m_pRankNumber; }
    engine::CCSprite* getBackground() const { return m_pSpriteBG; }

private:
    friend class LayoutFactory;
    CostRankItem();

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelGold = nullptr;
    engine::CCSprite* m_pRankNumber = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    MemberTable m_members;
};
