#pragma once

#include <cstdint>
#include <vector>

#include "BasePage.h"
#include "GUI/CCScrollView/CCTableView.h"

class CCAsynImageLoader;
struct BattleHeroInfo;
struct BattleSideInfo;

namespace engine {
class CCArray;
class CCMenu;
class CCScene;
}  // namespace engine

// The two sides of the last battle set against each other: name, level, total, hero count and a
// list of the heroes with their value and the kinds of skills and buffs that worked on them.
class BattleCompare : public BasePage,
                      public engine::extension::CCTableViewDataSource,
                      public engine::extension::CCTableViewDelegate {
public:
    static constexpr int kTouchPriority = -129;

    static const char* layoutFile() { return "ui_ccb/battle_compare.ccbi"; }
    static const char* cellFile() { return "ui_ccb/battle_compare_herocell.ccbi"; }
    static BattleCompare* create() { return BasePage::create<BattleCompare>(); }
    // The registry's factory of "battlecompare".
    static engine::CCScene* scene();
    ~BattleCompare() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;

    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;

    engine::extension::CCTableView* getTable(bool upper) const { return upper ? m_pUpperTable : m_pLowerTable; }
    engine::CCNode* getPanel(bool upper) const;

private:
    friend class ListPageSupport;
    BattleCompare();

    // The buttons answer the page; the two panels show the sides, the one that attacked above.
    bool onLoaded() override;

    void fillPanel(bool upper, const BattleSideInfo& side, const std::vector<BattleHeroInfo>& heroes);
    engine::CCNode* makeHeroCell(const BattleHeroInfo& hero, bool upper, bool last);
    void onButton(engine::CCObject* sender);

    engine::CCMenu* m_pButtons = nullptr;
    engine::extension::CCTableView* m_pUpperTable = nullptr;
    engine::extension::CCTableView* m_pLowerTable = nullptr;
    engine::CCSize m_cellSize;
    bool m_buttonsTookTouch = false;
    CCAsynImageLoader* m_pImageLoader = nullptr;
};
