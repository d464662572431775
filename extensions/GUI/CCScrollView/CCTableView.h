#ifndef EXTENSIONS_GUI_CCSCROLLVIEW_CCTABLEVIEW_H
#define EXTENSIONS_GUI_CCSCROLLVIEW_CCTABLEVIEW_H

#include <set>
#include <vector>

#include "GUI/CCScrollView/CCArrayForObjectSorting.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "GUI/CCScrollView/CCTableViewCell.h"

namespace engine {
namespace extension {

class CCTableView;

enum CCTableViewVerticalFillOrder { kCCTableViewFillTopDown, kCCTableViewFillBottomUp };

// Told about touches on cells and about cells leaving the view.
class CCTableViewDelegate : public CCScrollViewDelegate {
public:
    virtual void tableCellTouched(CCTableView* table, CCTableViewCell* cell) = 0;
    virtual void tableCellHighlight(CCTableView*, CCTableViewCell*) {}
    virtual void tableCellUnhighlight(CCTableView*, CCTableViewCell*) {}
    virtual void tableCellWillRecycle(CCTableView*, CCTableViewCell*) {}
};

// Feeds a table view with its cell count, sizes and cells.
class CCTableViewDataSource {
public:
    virtual ~CCTableViewDataSource() {}
    virtual CCSize tableCellSizeForIndex(CCTableView* table, unsigned int) { return cellSizeForTable(table); }
    virtual CCSize cellSizeForTable(CCTableView* table) = 0;
    virtual CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(CCTableView* table) = 0;
};

// A scroll view showing rows along one axis, keeping only the visible cells and recycling the rest.
class CCTableView : public CCScrollView, public CCScrollViewDelegate {
public:
    CCTableView();
    virtual ~CCTableView();

    static CCTableView* create(CCTableViewDataSource* dataSource, CCSize size);
    static CCTableView* create(CCTableViewDataSource* dataSource, CCSize size, CCNode* container);

    bool initWithViewSize(CCSize size, CCNode* container = nullptr);

    CCTableViewDataSource* getDataSource() { return m_pDataSource; }
    void setDataSource(CCTableViewDataSource* source) { m_pDataSource = source; }
    CCTableViewDelegate* getDelegate() { return m_pTableViewDelegate; }
    void setDelegate(CCTableViewDelegate* delegate) { m_pTableViewDelegate = delegate; }
    void setVerticalFillOrder(CCTableViewVerticalFillOrder order);
    CCTableViewVerticalFillOrder getVerticalFillOrder() { return m_eVordering; }

    void updateCellAtIndex(unsigned int idx);
    void reloadData();
    CCTableViewCell* dequeueCell();
    CCTableViewCell* cellAtIndex(unsigned int idx);

    virtual void scrollViewDidScroll(CCScrollView* view) override;
    virtual void scrollViewDidZoom(CCScrollView*) override {}

    virtual bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

protected:
    unsigned int cellCount();
    unsigned int indexForOffset(CCPoint offset);
    CCPoint cellOffsetForIndex(unsigned int idx);
    void recycleCell(CCTableViewCell* cell);
    void placeCell(CCTableViewCell* cell, unsigned int idx);
    void addCellIfNeeded(CCTableViewCell* cell);
    void updateCellPositions();
    void updateContentSize();
    void clearTouchedCell();

    CCTableViewCell* m_pTouchedCell;
    CCTableViewVerticalFillOrder m_eVordering;
    std::set<unsigned int> m_pIndices;
    std::vector<float> m_vCellsPositions;
    CCArrayForObjectSorting* m_pCellsUsed;
    CCArrayForObjectSorting* m_pCellsFreed;
    CCTableViewDataSource* m_pDataSource;
    CCTableViewDelegate* m_pTableViewDelegate;
    int m_eOldDirection;
};

}  // namespace extension
}  // namespace engine

#endif
