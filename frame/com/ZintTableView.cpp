#include "com/ZintTableView.h"

#include "cocoa/CCArray.h"

using namespace engine;
using namespace engine::extension;

namespace {

const int kTableTag = 1;

}  // namespace

ZintTableView* ZintTableView::create(CCScrollViewDirection direction, const CCSize& viewSize, const CCSize& cellSize,
                                     CCArray* nodes, CCTableViewVerticalFillOrder fillOrder) {
    ZintTableView* view = new ZintTableView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    view->m_pNodes = nodes;
    view->m_pCellSize = new CCSize(cellSize);
    CCTableView* table = CCTableView::create(view, viewSize);
    table->setDirection(direction);
    table->setDelegate(view);
    table->setVerticalFillOrder(fillOrder);
    view->addChild(table, 1, kTableTag);
    table->reloadData();
    return view;
}

ZintTableView::~ZintTableView() { delete m_pCellSize; }

CCTableView* ZintTableView::getTableView() { return static_cast<CCTableView*>(getChildByTag(kTableTag)); }

CCTableViewCell* ZintTableView::cellAtIndex(unsigned int index) { return getTableView()->cellAtIndex(index); }

void ZintTableView::setTouchPriority(int priority) { getTableView()->setTouchPriority(priority); }

CCSize ZintTableView::cellSizeForTable(CCTableView*) { return *m_pCellSize; }

unsigned int ZintTableView::numberOfCellsInTableView(CCTableView*) {
    unsigned int count = m_pNodes ? m_pNodes->count() : 0;
    return count == 0 ? 1 : count;
}

CCTableViewCell* ZintTableView::tableCellAtIndex(CCTableView* table, unsigned int index) {
    CCTableViewCell* cell = table->dequeueCell();
    if (cell) {
        cell->removeAllChildrenWithCleanup(false);
    } else {
        cell = new CCTableViewCell();
        cell->autorelease();
    }
    if (m_pNodes && index < m_pNodes->count()) {
        CCNode* node = static_cast<CCNode*>(m_pNodes->objectAtIndex(index));
        node->removeFromParentAndCleanup(false);
        cell->addChild(node);
    }
    return cell;
}
