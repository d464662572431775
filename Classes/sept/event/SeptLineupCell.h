#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCAsynImageLoader;
class KnightInfo;
class SeptSlotInfo;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One slot of a clan line-up: its occupant, the position it is kept for and its attack or defence;
// the player's own free place leads to the card choice, an occupied slot to its card. Below the
// line-up's last slot, while more can come, the lock row says at which clan level.
class SeptLineupCell : public LayoutOwner<SeptLineupCell, CCTableViewItem> {
public:
    static const char* layoutFile() { return "ui_ccb/sept_line_up_cell.ccbi"; }
    enum State { kLocked = 1, kOwnFreePlace = 2, kOtherFreePlace = 3, kOccupied = 4 };
    // The tag the line-up page's layout gives the attack table; a row of any other table shows
    // the defence line-up.
    static constexpr int kAttackTableTag = 100;

    // Not owned: the page's loader of hero pictures.
    void setImageLoader(CCAsynImageLoader* loader) { m_pImageLoader = loader; }
    void updateItem(CCTableViewExt* table, unsigned int index) override;

    // The state of a row: a slot's, or the lock row's without one.
    static State stateOf(const SeptSlotInfo* slot, unsigned rowIndex, int playerPosition);
    int getRowState() const { return m_nRowState; }
    int getLineupType() const { return m_nLineupType; }

    void onClickAvatarBtn(engine::CCObject* sender);
    void onChangeCard(engine::CCObject* sender);
    void onRemoveCard(engine::CCObject* sender);

public:
    SeptLineupCell();
    // The row's slot as the store holds it now; null on the lock row.

private:
    SeptSlotInfo* slot() const;
    void showSlot(const SeptSlotInfo* slot);
    void showState(State state, const SeptSlotInfo* slot);
    void showCardDialog(const SeptSlotInfo& slot, KnightInfo* knight);
    void postCardChoice();

    CCAsynImageLoader* m_pImageLoader = nullptr;
    engine::CCLabelTTF* m_pLabelName = nullptr;
    engine::CCLabelTTF* m_pLabelPosition = nullptr;
    engine::CCMenuItem* m_pAvatarBtn = nullptr;
    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCSprite* m_pSpriteAttackIcon = nullptr;
    engine::CCSprite* m_pSpriteLock = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    int m_nSlotNumber = 0;
    int m_nRowState = 0;
    int m_nLineupType = -1;
};
