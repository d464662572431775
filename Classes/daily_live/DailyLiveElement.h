#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

class CCTableViewMenu;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// One row of the daily activity's list: the action's name, its points, the completions over the
// counted ones, and a goto button that leads to the screen where the action is done.
class DailyLiveElement : public LayoutOwner<DailyLiveElement, CCTableViewItem> {
public:
    static const char* layoutFile() { return "ui_ccb/daily_live_cell.ccbi"; }
    DailyLiveElement();
    ~DailyLiveElement() override;

    void loadCCBI(const char* file) override;
    void updateItem(CCTableViewExt* table, unsigned int index) override;
    void setTouchPriority(int priority);
    void onGotoClicked(engine::CCObject* sender);

    // What the goto button does for an action type at a role level (the table in the .cpp).
    static void gotoActionScreen(int type, int level);

    int getType() const { return m_nType; }
    CCTableViewMenu* getGotoMenu() const { return m_pGotoMenu; }

private:
    int m_nTouchPriority = -128;
    int m_nType = -1;
    CCTableViewMenu* m_pGotoMenu = nullptr;
    engine::CCSprite* m_pBg = nullptr;
    engine::CCLabelTTF* m_pName = nullptr;
    engine::CCLabelTTF* m_pPoint = nullptr;
    engine::CCLabelTTF* m_pCount = nullptr;
    engine::CCLabelTTF* m_pGoto = nullptr;
};
