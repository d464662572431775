#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

#include <cstdint>

class BossBattleSort;
class CCAsynImageLoader;
namespace engine {
class CCLabelTTF;
class CCMenu;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One line of a boss's final damage ranking: avatar, name and level, the place (the killer's
// title, a top-three picture or a number), damage and attack range, and on other members' lines
// the button to their line-up. The row keeps the shown member's id, not the store's record.
class SeptDamageRankItem : public LayoutOwner<SeptDamageRankItem, CCTableViewItem> {
public:
    SeptDamageRankItem();
    static const char* layoutFile() { return "ui_ccb/sept_damage_rank_item.ccbi"; }

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void showEntry(const BossBattleSort& entry);
    void showAvatar(int heroId);
    uint32_t getEntryId() const { return m_entryId; }
    engine::CCMenuItem* getLineupButton() const { return m_pLineupBtn; }
    // The shown member's line-up, over the ranking, as the server sends it.
    void onClickLineupBtn(engine::CCObject* sender);

    // The place picture of a line: the killer's title, a top-three picture, or empty for a number.
    static const char* placeFrame(uint32_t lastKiller, uint32_t rank);

protected:
    virtual const BossBattleSort* entryAt(unsigned int index) const;

private:
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCSprite* m_pSpriteRank = nullptr;
    engine::CCSprite* m_pSpriteAvatar = nullptr;
    engine::CCLabelTTF* m_pLabelDamage = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCMenuItem* m_pLineupBtn = nullptr;
    engine::CCMenu* m_pMenu = nullptr;
    uint32_t m_entryId = 0;
    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCSprite* m_pRankNode = nullptr;
};
