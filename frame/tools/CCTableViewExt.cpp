#include "tools/CCTableViewExt.h"

#include <algorithm>
#include <cmath>

#include "platform/CCLog.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExtDelegate.h"
#include "tools/CCTableViewItem.h"
#include "tools/CCTableViewMenu.h"

using namespace engine;
using namespace engine::extension;

namespace {

bool vertical(CCTableView* table) { return table->getDirection() == kCCScrollViewDirectionVertical; }
bool horizontal(CCTableView* table) { return table->getDirection() == kCCScrollViewDirectionHorizontal; }

const CCSize& containerSize(CCTableView* table) { return table->getContainer()->getContentSize(); }

// The offset without animation, then the visible cells refreshed.
void jumpTo(CCTableView* table, const CCPoint& offset) {
    table->setContentOffset(offset, false);
    table->scrollViewDidScroll(table);
}

unsigned int rounded(double quotient) { return static_cast<unsigned int>(std::fabs(quotient) + 0.5); }

}  // namespace

CCTableViewExt* CCTableViewExt::create() {
    CCTableViewExt* table = new CCTableViewExt();
    if (!table->init()) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    return table;
}

CCTableViewExt::~CCTableViewExt() { CC_SAFE_RELEASE(m_pCCBOwner); }

bool CCTableViewExt::init() { return initWithViewSize(CCSize(200, 200), nullptr); }

bool CCTableViewExt::initWithViewSize(CCSize size, CCNode* container) {
    if (!CCTableView::initWithViewSize(size, container)) {
        return false;
    }
    CC_SAFE_RELEASE(m_pCCBOwner);
    m_pCCBOwner = CCBOwner::create();
    m_pCCBOwner->retain();
    setDataSource(this);
    setVerticalFillOrder(kCCTableViewFillTopDown);
    return true;
}

void CCTableViewExt::setViewSize(const CCSize& size) {
    CCScrollView::setViewSize(size);
    CCScrollView::setContentSize(size);
    CCNode::setContentSize(size);
}

void CCTableViewExt::setContainer(CCNode* node) {
    if (!node) {
        return;
    }
    CCScrollView::setContainer(node);
    setViewSize(getViewSize());
}

void CCTableViewExt::scrollViewDidScroll(CCScrollView* view) { CCTableView::scrollViewDidScroll(view); }

CCSize CCTableViewExt::cellSizeForTable(CCTableView*) { return m_tCellSize; }

unsigned int CCTableViewExt::numberOfCellsInTableView(CCTableView*) { return m_uRowCount; }

CCTableViewCell* CCTableViewExt::tableCellAtIndex(CCTableView*, unsigned int index) {
    CCTableViewCell* cell = dequeueCell();
    if (!cell) {
        CCTableViewItem* made = m_pExtDelegate ? m_pExtDelegate->createTableViewItem(this, index) : nullptr;
        if (!made) {
            CCLogWarning("CCTableViewExt: no row made for index %u; an empty row stands in", index);
            made = new CCTableViewItem();
            made->autorelease();
        } else if (CCBOwner* owner = made->getCCBOwner()) {
            if (CCTableViewMenu* menu = dynamic_cast<CCTableViewMenu*>(owner->getMemberVariable("m_pTableViewMenu"))) {
                menu->setTouchRect(getViewRect());
            }
        }
        cell = made;
    }
    if (CCTableViewItem* item = dynamic_cast<CCTableViewItem*>(cell)) {
        item->updateItem(this, index);
    }
    return cell;
}

CCRect CCTableViewExt::getViewRect() {
    CCPoint origin = convertToWorldSpace(CCPoint(0, 0));
    float sx = 1;
    float sy = 1;
    for (CCNode* node = this; node; node = node->getParent()) {
        sx *= node->getScaleX();
        sy *= node->getScaleY();
    }
    CCSize view = getViewSize();
    return CCRect(origin.x, origin.y, view.width * sx, view.height * sy);
}

CCPoint CCTableViewExt::contentOffsetForCell(CCTableView* table, unsigned int index) {
    CCSize cell = table->getDataSource()->cellSizeForTable(table);
    CCSize view = table->getViewSize();
    CCPoint offset(0, 0);
    if (vertical(table)) {
        float d = view.height - containerSize(table).height;
        if (d >= 0) {
            offset.y = d;
        } else {
            float y = table->getVerticalFillOrder() == kCCTableViewFillBottomUp ? -(index * cell.height)
                                                                                : d + index * cell.height;
            offset.y = std::clamp(y, d, 0.0f);
        }
    } else if (horizontal(table)) {
        float d = view.width - containerSize(table).width;
        offset.x = d >= 0 ? 0 : std::max(-(index * cell.width), d);
    }
    return offset;
}

unsigned int CCTableViewExt::currentCellIndex(CCTableView* table) {
    CCSize cell = table->getDataSource()->cellSizeForTable(table);
    CCSize view = table->getViewSize();
    CCPoint offset = table->getContentOffset();
    if (vertical(table) && cell.height > 0) {
        double d = view.height - containerSize(table).height;
        double y = offset.y;
        if (table->getVerticalFillOrder() == kCCTableViewFillBottomUp) {
            return rounded(std::max(y, d) / cell.height);
        }
        return rounded((d - std::min(y, 0.0)) / cell.height);
    }
    if (horizontal(table) && cell.width > 0) {
        double d = view.width - containerSize(table).width;
        return rounded(std::max(static_cast<double>(offset.x), d) / cell.width);
    }
    return 0;
}

bool CCTableViewExt::scrollToCell(CCTableView* table, unsigned int index) {
    CCTableViewDataSource* source = table ? table->getDataSource() : nullptr;
    if (!source || index >= source->numberOfCellsInTableView(table)) {
        return false;
    }
    CCPoint offset = contentOffsetForCell(table, index);
    if (offset.equals(table->getContentOffset())) {
        return false;
    }
    jumpTo(table, offset);
    return true;
}

bool CCTableViewExt::scrollByCells(CCTableView* table, int delta, bool animated, float duration) {
    CCTableViewDataSource* source = table ? table->getDataSource() : nullptr;
    if (!source) {
        return false;
    }
    int count = static_cast<int>(source->numberOfCellsInTableView(table));
    if (count < 2) {
        return false;
    }
    int current = static_cast<int>(currentCellIndex(table));
    int target = std::clamp(current + delta, 0, count - 1);
    CCPoint offset = contentOffsetForCell(table, static_cast<unsigned int>(target));
    if (target == current || offset.equals(table->getContentOffset())) {
        return false;
    }
    if (animated) {
        table->setContentOffsetInDuration(offset, duration);
    } else {
        jumpTo(table, offset);
    }
    return true;
}

void CCTableViewExt::reloadDataKeepingOffset(CCTableView* table, bool reset) {
    if (!table) {
        return;
    }
    if (reset) {
        table->reloadData();
        return;
    }
    CCPoint offset = table->getContentOffset();
    CCSize before = containerSize(table);
    table->reloadData();
    CCSize after = containerSize(table);
    CCSize view = table->getViewSize();
    if (before.width != after.width || before.height != after.height) {
        if (!horizontal(table)) {
            if (after.height > view.height) {
                float shift = before.height - after.height;
                float y =
                    table->getVerticalFillOrder() == kCCTableViewFillBottomUp ? offset.y - shift : offset.y + shift;
                offset.y = std::clamp(y, view.height - after.height, 0.0f);
            } else {
                offset.y = table->getVerticalFillOrder() == kCCTableViewFillBottomUp ? 0 : view.height - after.height;
            }
        } else {
            offset.x += before.width - after.width;
            offset.x = after.width > view.width ? std::clamp(offset.x, view.width - after.width, 0.0f) : 0;
        }
    }
    table->setContentOffsetInDuration(offset, 0);
}
