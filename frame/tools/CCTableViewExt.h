#pragma once

#include "GUI/CCScrollView/CCTableView.h"

class CCBOwner;
class CCTableViewExtDelegate;

// A table view that is its own data source: one cell size and one row count, rows made by the
// ext delegate only when no recycled row is free, and every row handed out refreshed through
// CCTableViewItem::updateItem. Its static helpers scroll any table view whose data source
// answers a cell size and a count.
class CCTableViewExt : public engine::extension::CCTableView,
                       public engine::extension::CCTableViewDataSource,
                       public engine::extension::CCTableViewDelegate {
public:
    static CCTableViewExt* create();
    ~CCTableViewExt() override;

    bool init() override;
    bool initWithViewSize(engine::CCSize size, engine::CCNode* container);
    void setViewSize(const engine::CCSize& size);
    void setContainer(engine::CCNode* node);

    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}
    // The table's area in world space.
    virtual engine::CCRect getViewRect();
    virtual CCBOwner* getCCBOwner() { return m_pCCBOwner; }

    static engine::CCPoint contentOffsetForCell(engine::extension::CCTableView* table, unsigned int index);
    static unsigned int currentCellIndex(engine::extension::CCTableView* table);
    static bool scrollToCell(engine::extension::CCTableView* table, unsigned int index);
    static bool scrollByCells(engine::extension::CCTableView* table, int delta, bool animated, float duration);
    // Reloads and keeps the rows in view where they were; reset goes back to the start instead.
    static void reloadDataKeepingOffset(engine::extension::CCTableView* table, bool reset);

    engine::CCSize m_tCellSize;
    unsigned int m_uRowCount = 0;
    CCTableViewExtDelegate* m_pExtDelegate = nullptr;

private:
    CCBOwner* m_pCCBOwner = nullptr;
};
