#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCTableViewItem.h"

class SeptBattleRankInfo;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One clan of the point battle's ranking: badge, name, level and score; even rows on a background.
class SeptBattleRankCell : public CCTableViewItem, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/sept_battle_rank_item.ccbi"; }

    // Null when the layout cannot be read or lacks one of its members.
    static SeptBattleRankCell* createWithCCBI(const char* file) {
        return LayoutFactory::create<SeptBattleRankCell>(file);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

private:
    friend class LayoutFactory;
    SeptBattleRankCell();
    void showRankInfo(const SeptBattleRankInfo& row);

    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelLevel = nullptr;
    engine::CCLabelTTF* m_pLabelScore = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    MemberTable m_members;
    engine::CCSprite* m_pRankNumber = nullptr;
};
