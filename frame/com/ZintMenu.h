#pragma once

#include "menu_nodes/CCMenu.h"

// A menu that does not fire its item after a fast finger movement: one move of more than 10
// points drops the press even if the finger comes back.
class ZintMenu : public engine::CCMenu {
public:
    static ZintMenu* create(engine::CCMenuItem* item, ...);

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void registerWithTouchDispatcher() override;

private:
    bool m_bMoved = false;
};
