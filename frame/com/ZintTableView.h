#pragma once

#include "GUI/CCScrollView/CCTableView.h"
#include "base_nodes/CCNode.h"

// A node over a table view showing a ready array of nodes, one per row. The caller keeps the
// array alive as long as the view lives; an empty array shows one empty row.
class ZintTableView : public engine::CCNode,
                      public engine::extension::CCTableViewDataSource,
                      public engine::extension::CCTableViewDelegate {
public:
    static ZintTableView* create(engine::extension::CCScrollViewDirection direction, const engine::CCSize& viewSize,
                                 const engine::CCSize& cellSize, engine::CCArray* nodes,
                                 engine::extension::CCTableViewVerticalFillOrder fillOrder);
    ~ZintTableView() override;

    engine::extension::CCTableView* getTableView();
    engine::extension::CCTableViewCell* cellAtIndex(unsigned int index);
    void setTouchPriority(int priority);

    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell*) override {}
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;

private:
    engine::CCSize* m_pCellSize = nullptr;
    engine::CCArray* m_pNodes = nullptr;
};
