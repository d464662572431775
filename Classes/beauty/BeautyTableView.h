#pragma once

#include "tools/CCTableViewExt.h"

// The beauty page's list, paged one full-screen cell at a time: a drag of a third of the window
// or more turns one page, a shorter one springs back, and no inertial scrolling follows. After
// every touch it posts 1366 with the page number (1-based).
class BeautyTableView : public CCTableViewExt {
public:
    static BeautyTableView* create();

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;

    void setPage(int pageIndex) { m_pageIndex = pageIndex; }
    int getPage() const { return m_pageIndex; }
    // Puts the list exactly on the page, at once.
    void scrollToPage();
    // The page a drag from the start to the end offset leads to.
    static int pageAfterDrag(int pageIndex, float startX, float endX, unsigned cellCount, float windowWidth);

private:
    BeautyTableView() = default;
    void keepBounceInsets(float dt);

    engine::CCPoint m_startOffset;
    engine::CCPoint m_endOffset;
    int m_pageIndex = 0;
};
