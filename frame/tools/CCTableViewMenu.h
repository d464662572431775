#pragma once

#include "menu_nodes/CCMenu.h"

// A menu for the buttons of list rows: it takes a touch only inside the visible part of its
// table, and a finger that moves drops the pressed button so that the drag scrolls the list.
class CCTableViewMenu : public engine::CCMenu {
public:
    static CCTableViewMenu* create(engine::CCMenuItem* item, ...);
    static CCTableViewMenu* createWithArray(engine::CCArray* items);
    static CCTableViewMenu* createWithItem(engine::CCMenuItem* item);

    bool init() override;
    bool initWithArray(engine::CCArray* items);
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void registerWithTouchDispatcher() override;

    // World-space area outside which touches are refused; the zero rect means no limit.
    virtual engine::CCRect& getTouchRect() { return m_touchRect; }
    virtual void setTouchRect(const engine::CCRect& rect) { m_touchRect = rect; }
    virtual bool isSwallowTouches() { return m_bSwallowTouches; }
    virtual void setSwallowTouches(bool swallows) { m_bSwallowTouches = swallows; }

private:
    engine::CCRect m_touchRect;
    bool m_bSwallowTouches = false;
    engine::CCPoint m_touchDownPoint;
};
