#pragma once

#include "LayoutOwner.h"
#include "BossBattleSort.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One member of the clan boss's live damage ranking: the hero avatar on the card background of
// its stars, the name, the place and the damage. The avatar picture comes through the loader the
// page lends; a row beyond the ranking keeps what it showed.
class BossDamageFriendCell : public LayoutOwner<BossDamageFriendCell, CCTableViewItem> {
public:
    BossDamageFriendCell();
    static const char* layoutFile() { return "ui_ccb/sept_boss_damage_cell.ccbi"; }

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    // Nothing for null.
    void showSortInfo(const BossBattleSort* entry);
    void showAvatar(int heroId);

private:
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelRank = nullptr;
    engine::CCLabelTTF* m_pLabelDamage = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};
