#pragma once

#include "menu_nodes/CCMenu.h"

// A menu whose items stay selected after a press, one at a time, the selected one drawn above its
// neighbours. A press selects at once and activates on release.
class CCTabMenu : public engine::CCMenu {
public:
    // The items up to the first null; none for a null first item.
    static CCTabMenu* create(engine::CCMenuItem* item, ...);

    void onEnter() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch*, engine::CCEvent*) override {}
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;

    // Selects a tab from code (a null item only forgets the selection).
    void setSelectedItem(engine::CCMenuItem* item);
    engine::CCMenuItem* getSelectedItem() const { return m_pSelectedItem; }
    engine::CCMenuItem* itemForTouch(engine::CCTouch* touch);
    int getTopZOrder() const { return m_topZOrder; }

private:
    bool isShownWithAncestors();
    void select(engine::CCMenuItem* item);

    int m_topZOrder = 0;
};
