#pragma once

#include "BossBattleSort.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One member of the clan boss's live damage ranking: the hero avatar on the card background of
// its stars, the name, the place and the damage. The avatar picture comes through the loader the
// page lends; a row beyond the ranking keeps what it showed.
class BossDamageFriendCell : public CCTableViewItem, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/sept_boss_damage_cell.ccbi"; }

    // Null when the layout cannot be read or lacks one of its members.
    static BossDamageFriendCell* createWithCCBI(const char* file) {
        return LayoutFactory::create<BossDamageFriendCell>(file);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    void updateItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    // Nothing for null.
    void showSortInfo(const BossBattleSort* entry);
    void showAvatar(int heroId);

protected:
    friend class LayoutFactory;
    BossDamageFriendCell();

private:
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelRank = nullptr;
    engine::CCLabelTTF* m_pLabelDamage = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    MemberTable m_members;
};
