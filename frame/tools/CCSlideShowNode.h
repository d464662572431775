#pragma once

#include "base_nodes/CCNodeRGBA.h"
#include "tools/CCSlideShowNodeDelegate.h"
#include "tools/CCTouchMoveHandler.h"
#include "tools/NodeClipping.h"

// A clipped row of pages, paged by swipes (snapping to the nearest page), from code and by a timer.
class CCSlideShowNode : public engine::CCNodeRGBA, public CCTouchMoveHandler {
public:
    static CCSlideShowNode* create();
    ~CCSlideShowNode() override;

    bool init() override;

    void setPages(engine::CCArray* pages);
    int getPageCount() const;
    int getCurrentPage();
    engine::CCPoint getPagePosition(int index);
    void adjustToNearestPage(bool animated);
    void scrollToPage(int index);
    void prevPage();
    void nextPage();
    void startAutoPlay(float interval);
    void setDelegate(CCSlideShowNodeDelegate* delegate) { m_delegate = delegate; }
    void setContainer(engine::CCNode* container);
    engine::CCNode* getContainer() const { return m_container; }
    engine::CCRect getViewRect();
    void setPageDuration(float seconds) { m_pageDuration = seconds; }
    bool isAutoPlayRunning() const { return m_autoPlayRunning; }

    void onTouchMove(const engine::CCPoint& position, const engine::CCPoint& delta) override;
    engine::CCPoint getMovePosition() override;
    engine::CCNode* getMoveNode() override { return m_container; }
    engine::CCNode* getTouchSpaceNode() override { return this; }
    engine::CCPoint minPosition() override;
    engine::CCPoint maxPosition() override { return engine::CCPointZero; }
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void onRelocated() override;

    void setContentSize(const engine::CCSize& size) override;
    void visit() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;

private:
    bool isVertical() const { return getDirection() == 1; }
    // The width (height when vertical) of a page that is laid out; 0 for one without a parent.
    float pageExtent(engine::CCNode* page) const;
    engine::CCNode* pageAt(int index) const;
    void layOutPages();
    void autoPlayStep(float dt);

    engine::CCNode* m_container = nullptr;
    engine::CCSize m_viewSize;
    NodeClipping m_clipping;
    engine::CCArray* m_pages = nullptr;
    float m_autoPlayInterval = 3.0f;
    float m_pageDuration = 0.15f;
    bool m_autoPlayRunning = false;
    CCSlideShowNodeDelegate* m_delegate = nullptr;
};
