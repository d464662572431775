#include "GUI/CCScrollView/CCTableView.h"

#include "touch_dispatcher/CCTouch.h"

namespace engine {
namespace extension {

CCTableView::CCTableView()
    : m_pTouchedCell(nullptr),
      m_eVordering(kCCTableViewFillBottomUp),
      m_pCellsUsed(nullptr),
      m_pCellsFreed(nullptr),
      m_pDataSource(nullptr),
      m_pTableViewDelegate(nullptr),
      m_eOldDirection(-1) {}

CCTableView::~CCTableView() {
    if (m_pCellsUsed) {
        m_pCellsUsed->release();
    }
    if (m_pCellsFreed) {
        m_pCellsFreed->release();
    }
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, CCSize size) {
    return create(dataSource, size, nullptr);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, CCSize size, CCNode* container) {
    CCTableView* table = new CCTableView();
    table->initWithViewSize(size, container);
    table->autorelease();
    table->setDataSource(dataSource);
    table->updateCellPositions();
    table->updateContentSize();
    return table;
}

bool CCTableView::initWithViewSize(CCSize size, CCNode* container) {
    if (!CCScrollView::initWithViewSize(size, container)) {
        return false;
    }
    m_pCellsUsed = new CCArrayForObjectSorting();
    m_pCellsUsed->init();
    m_pCellsFreed = new CCArrayForObjectSorting();
    m_pCellsFreed->init();
    m_pIndices.clear();
    m_eVordering = kCCTableViewFillBottomUp;
    setDirection(kCCScrollViewDirectionVertical);
    CCScrollView::setDelegate(this);
    return true;
}

unsigned int CCTableView::cellCount() { return m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0; }

void CCTableView::setVerticalFillOrder(CCTableViewVerticalFillOrder order) {
    if (m_eVordering == order) {
        return;
    }
    m_eVordering = order;
    if (m_pCellsUsed->count() > 0) {
        reloadData();
    }
}

void CCTableView::reloadData() {
    m_eOldDirection = -1;
    CCObject* obj;
    CCARRAY_FOREACH(m_pCellsUsed, obj) {
        CCTableViewCell* cell = static_cast<CCTableViewCell*>(obj);
        if (m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellWillRecycle(this, cell);
        }
        m_pCellsFreed->addObject(cell);
        cell->reset();
        if (cell->getParent() == getContainer()) {
            getContainer()->removeChild(cell, true);
        }
    }
    m_pIndices.clear();
    m_pCellsUsed->release();
    m_pCellsUsed = new CCArrayForObjectSorting();
    m_pCellsUsed->init();

    updateCellPositions();
    updateContentSize();
    if (cellCount() > 0) {
        scrollViewDidScroll(this);
    }
}

CCTableViewCell* CCTableView::cellAtIndex(unsigned int idx) {
    if (m_pIndices.find(idx) == m_pIndices.end()) {
        return nullptr;
    }
    return dynamic_cast<CCTableViewCell*>(m_pCellsUsed->objectWithObjectID(idx));
}

CCTableViewCell* CCTableView::dequeueCell() {
    if (m_pCellsFreed->count() == 0) {
        return nullptr;
    }
    CCTableViewCell* cell = static_cast<CCTableViewCell*>(m_pCellsFreed->objectAtIndex(0));
    cell->retain();
    m_pCellsFreed->removeObjectAtIndex(0);
    cell->autorelease();
    return cell;
}

void CCTableView::updateCellAtIndex(unsigned int idx) {
    if (idx == CC_INVALID_INDEX) {
        return;
    }
    const unsigned int n = cellCount();
    if (n == 0 || idx > n - 1) {
        return;
    }
    CCTableViewCell* cell = cellAtIndex(idx);
    if (cell) {
        recycleCell(cell);
    }
    cell = m_pDataSource->tableCellAtIndex(this, idx);
    placeCell(cell, idx);
    addCellIfNeeded(cell);
}

void CCTableView::placeCell(CCTableViewCell* cell, unsigned int idx) {
    cell->setAnchorPoint(CCPoint(0.0f, 0.0f));
    cell->setPosition(cellOffsetForIndex(idx));
    cell->setIdx(idx);
}

void CCTableView::addCellIfNeeded(CCTableViewCell* cell) {
    if (cell->getParent() != getContainer()) {
        getContainer()->addChild(cell);
    }
    m_pCellsUsed->insertSortedObject(cell);
    m_pIndices.insert(cell->getIdx());
}

void CCTableView::recycleCell(CCTableViewCell* cell) {
    if (m_pTableViewDelegate) {
        m_pTableViewDelegate->tableCellWillRecycle(this, cell);
    }
    m_pCellsFreed->addObject(cell);
    m_pCellsUsed->removeSortedObject(cell);
    m_pIndices.erase(cell->getIdx());
    cell->reset();
    if (cell->getParent() == getContainer()) {
        getContainer()->removeChild(cell, true);
    }
}

void CCTableView::updateCellPositions() {
    const unsigned int n = cellCount();
    m_vCellsPositions.resize(n + 1, 0.0f);
    if (n == 0) {
        return;
    }
    float s = 0.0f;
    for (unsigned int i = 0; i < n; ++i) {
        m_vCellsPositions[i] = s;
        const CCSize size = m_pDataSource->tableCellSizeForIndex(this, i);
        s += getDirection() == kCCScrollViewDirectionHorizontal ? size.width : size.height;
    }
    m_vCellsPositions[n] = s;
}

void CCTableView::updateContentSize() {
    const unsigned int n = cellCount();
    CCSize size;
    if (n > 0) {
        const float length = m_vCellsPositions[n];
        if (getDirection() == kCCScrollViewDirectionHorizontal) {
            size = CCSize(length, m_tViewSize.height);
        } else {
            size = CCSize(m_tViewSize.width, length);
        }
    }
    setContentSize(size);
    if (m_eOldDirection != getDirection()) {
        if (getDirection() == kCCScrollViewDirectionHorizontal) {
            setContentOffset(CCPoint(0.0f, 0.0f));
        } else {
            setContentOffset(CCPoint(0.0f, minContainerOffset().y));
        }
        m_eOldDirection = getDirection();
    }
}

CCPoint CCTableView::cellOffsetForIndex(unsigned int idx) {
    const float start = m_vCellsPositions[idx];
    CCPoint offset = getDirection() == kCCScrollViewDirectionHorizontal ? CCPoint(start, 0.0f) : CCPoint(0.0f, start);
    if (m_eVordering == kCCTableViewFillTopDown) {
        const CCSize cellSize = m_pDataSource->tableCellSizeForIndex(this, idx);
        offset.y = getContainer()->getContentSize().height - offset.y - cellSize.height;
    }
    return offset;
}

unsigned int CCTableView::indexForOffset(CCPoint offset) {
    const int n = static_cast<int>(cellCount());
    if (m_eVordering == kCCTableViewFillTopDown) {
        offset.y = getContainer()->getContentSize().height - offset.y;
    }
    const float v = getDirection() == kCCScrollViewDirectionHorizontal ? offset.x : offset.y;
    int low = 0;
    int high = n - 1;
    int found = -1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const float cellStart = m_vCellsPositions[mid];
        const float cellEnd = m_vCellsPositions[mid + 1];
        if (v >= cellStart && v <= cellEnd) {
            found = mid;
            break;
        }
        if (v < cellStart) {
            high = mid - 1;
        } else {
            low = mid + 1;
        }
    }
    if (found < 0 && low <= 0) {
        found = 0;
    }
    if (found < 0 || found > n - 1) {
        return CC_INVALID_INDEX;
    }
    return static_cast<unsigned int>(found);
}

void CCTableView::scrollViewDidScroll(CCScrollView*) {
    const unsigned int n = cellCount();
    if (n == 0) {
        return;
    }
    if (m_pTableViewDelegate) {
        m_pTableViewDelegate->scrollViewDidScroll(this);
    }
    const float viewHeight = m_tViewSize.height / getContainer()->getScaleY();
    CCPoint offset = getContentOffset() * -1.0f;
    if (m_eVordering == kCCTableViewFillTopDown) {
        offset.y += viewHeight;
    }
    unsigned int startIdx = indexForOffset(offset);
    if (startIdx == CC_INVALID_INDEX) {
        startIdx = n - 1;
    }
    if (m_eVordering == kCCTableViewFillTopDown) {
        offset.y -= viewHeight;
    } else {
        offset.y += viewHeight;
    }
    offset.x += m_tViewSize.width / getContainer()->getScaleX();
    unsigned int endIdx = indexForOffset(offset);
    if (endIdx == CC_INVALID_INDEX) {
        endIdx = n - 1;
    }

    while (m_pCellsUsed->count() > 0) {
        CCTableViewCell* cell = static_cast<CCTableViewCell*>(m_pCellsUsed->objectAtIndex(0));
        if (cell->getIdx() >= startIdx) {
            break;
        }
        recycleCell(cell);
    }
    while (m_pCellsUsed->count() > 0) {
        CCTableViewCell* cell = static_cast<CCTableViewCell*>(m_pCellsUsed->lastObject());
        const unsigned int idx = cell->getIdx();
        if (idx > n - 1 || idx <= endIdx) {
            break;
        }
        recycleCell(cell);
    }
    for (unsigned int i = startIdx; i <= endIdx; ++i) {
        if (m_pIndices.find(i) == m_pIndices.end()) {
            updateCellAtIndex(i);
        }
    }
}

void CCTableView::clearTouchedCell() {
    if (m_pTouchedCell && m_pTableViewDelegate) {
        m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
    }
    m_pTouchedCell = nullptr;
}

bool CCTableView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    if (!isVisible()) {
        return false;
    }
    const bool touchResult = CCScrollView::ccTouchBegan(touch, event);
    if (m_pTouches->count() == 1) {
        const unsigned int index = indexForOffset(getContainer()->convertTouchToNodeSpace(touch));
        m_pTouchedCell = index == CC_INVALID_INDEX ? nullptr : cellAtIndex(index);
        if (m_pTouchedCell && m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellHighlight(this, m_pTouchedCell);
        }
    } else if (m_pTouchedCell) {
        clearTouchedCell();
    }
    return touchResult;
}

void CCTableView::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    CCScrollView::ccTouchMoved(touch, event);
    if (m_pTouchedCell && isTouchMoved()) {
        clearTouchedCell();
    }
}

void CCTableView::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (!isVisible()) {
        return;
    }
    if (m_pTouchedCell) {
        CCRect bb = boundingBox();
        bb.origin = m_pParent->convertToWorldSpace(bb.origin);
        if (bb.containsPoint(touch->getLocation()) && m_pTableViewDelegate) {
            m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
            m_pTableViewDelegate->tableCellTouched(this, m_pTouchedCell);
        }
        m_pTouchedCell = nullptr;
    }
    CCScrollView::ccTouchEnded(touch, event);
}

void CCTableView::ccTouchCancelled(CCTouch* touch, CCEvent* event) {
    CCScrollView::ccTouchCancelled(touch, event);
    if (m_pTouchedCell) {
        clearTouchedCell();
    }
}

}  // namespace extension
}  // namespace engine
