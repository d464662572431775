#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One row of the beauty ranking: the rank (a picture for the first three, a drawn number with its
// suffix for the others), the player's name, total stars, number of beauties and level.
class BeautyRankItem : public CCTableViewItem, public engine::extension::CCBMemberVariableAssigner {
public:
    // Null when the layout cannot be read or lacks a member.
    static BeautyRankItem* createWithCCBI(const char* file) { return LayoutFactory::create<BeautyRankItem>(file); }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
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
    friend class LayoutFactory;
    BeautyRankItem();
    void showRank(int rank);

    engine::CCSprite* m_pSpriteRank = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelLoveNum = nullptr;
    engine::CCLabelTTF* m_pLabelBeautyNumTTF = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    engine::CCSprite* m_pRankHolder = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    MemberTable m_members;
};
