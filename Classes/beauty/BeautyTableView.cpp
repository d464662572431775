#include "BeautyTableView.h"

#include <cstdlib>

#include "CCDirector.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "cocoa/CCInteger.h"

using namespace engine;

namespace {

const float kBounceInset = 640;

}  // namespace

BeautyTableView* BeautyTableView::create() {
    BeautyTableView* view = new BeautyTableView;
    if (!view->init()) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

void BeautyTableView::onEnter() {
    CCTableViewExt::onEnter();
    schedule(schedule_selector(BeautyTableView::keepBounceInsets));
}

void BeautyTableView::onExit() {
    unschedule(schedule_selector(BeautyTableView::keepBounceInsets));
    CCTableViewExt::onExit();
}

void BeautyTableView::keepBounceInsets(float) {
    m_fMaxInset = CCPoint(kBounceInset, 0);
    m_fMinInset = CCPoint(kBounceInset, 0);
}

bool BeautyTableView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    m_startOffset = getContentOffset();
    return CCTableViewExt::ccTouchBegan(touch, event);
}

int BeautyTableView::pageAfterDrag(int pageIndex, float startX, float endX, unsigned cellCount, float windowWidth) {
    const int distance = int(endX - startX);
    if (std::abs(distance) < windowWidth / 3) return pageIndex;
    if (startX < endX) return pageIndex > 0 ? pageIndex - 1 : 0;
    const int last = int(cellCount) - 1;
    return pageIndex + 1 < last ? pageIndex + 1 : last;
}

// A swipe while the list holds no cells has no page to go to and is ignored.
void BeautyTableView::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    CCTableViewExt::ccTouchEnded(touch, event);
    m_bDragging = true;
    m_endOffset = getContentOffset();
    if (m_uRowCount == 0) return;
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    m_pageIndex = pageAfterDrag(m_pageIndex, m_startOffset.x, m_endOffset.x, m_uRowCount, width);
    CCTableViewExt::scrollToCell(this, unsigned(m_pageIndex));
    Notification::post<kBeautyPageChanged>(nullptr, CCInteger::create(m_pageIndex + 1));
}

void BeautyTableView::scrollToPage() {
    setContentOffset(CCPoint(-m_pageIndex * CCDirector::sharedDirector()->getWinSize().width, 0), false);
}
