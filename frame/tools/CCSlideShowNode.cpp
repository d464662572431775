#include "tools/CCSlideShowNode.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "cocoa/CCArray.h"

using namespace engine;

namespace {

float distance(const CCPoint& a, const CCPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

CCSlideShowNode* CCSlideShowNode::create() {
    CCSlideShowNode* node = new CCSlideShowNode();
    return ccFinishCreate(node, node->init());
}

CCSlideShowNode::~CCSlideShowNode() { CC_SAFE_RELEASE(m_pages); }

bool CCSlideShowNode::init() {
    if (!CCNodeRGBA::init()) {
        return false;
    }
    setDirection(0);
    setDecelerationRate(0.4f);
    return true;
}

void CCSlideShowNode::setContentSize(const CCSize& size) {
    CCNodeRGBA::setContentSize(size);
    m_viewSize = size;
}

void CCSlideShowNode::onEnter() {
    CCNodeRGBA::onEnter();
    onTouchMoveEnter();
}

void CCSlideShowNode::onExit() {
    onTouchMoveExit();
    CCNodeRGBA::onExit();
}

void CCSlideShowNode::onEnterTransitionDidFinish() {
    onTouchMoveEnterTransitionDidFinish();
    CCNodeRGBA::onEnterTransitionDidFinish();
}

CCRect CCSlideShowNode::getViewRect() { return nodeWorldRect(this, m_viewSize); }

void CCSlideShowNode::visit() {
    if (!isVisible()) {
        return;
    }
    const bool clipping = isClippingToBounds();
    if (clipping) {
        m_clipping.begin(getViewRect());
    }
    CCNodeRGBA::visit();
    if (clipping) {
        m_clipping.end();
    }
}

void CCSlideShowNode::setContainer(CCNode* container) {
    removeAllChildrenWithCleanup(true);
    m_container = container;
    container->setAnchorPoint(CCPointZero);
    container->ignoreAnchorPointForPosition(true);
    container->setPosition(CCPointZero);
    addChild(container);
    setContentSize(m_viewSize);
    updateInset();
}

CCPoint CCSlideShowNode::getMovePosition() { return m_container ? m_container->getPosition() : CCPointZero; }

void CCSlideShowNode::onTouchMove(const CCPoint&, const CCPoint& delta) {
    if (!m_container || (delta.x == 0.0f && delta.y == 0.0f)) {
        return;
    }
    m_container->setPosition(m_container->getPosition() + delta);
}

CCPoint CCSlideShowNode::minPosition() {
    if (!m_container) {
        return CCPointZero;
    }
    const CCSize& size = m_container->getContentSize();
    return CCPoint(m_viewSize.width - size.width * m_container->getScaleX(),
                   m_viewSize.height - size.height * m_container->getScaleY());
}

void CCSlideShowNode::setPages(CCArray* pages) {
    if (!pages) {
        return;
    }
    if (m_container) {
        m_container->removeAllChildrenWithCleanup(true);
    }
    pages->retain();
    CC_SAFE_RELEASE(m_pages);
    m_pages = pages;
    CCNode* container = CCNode::create();
    layOutPages();
    for (unsigned int i = 0; i < m_pages->count(); ++i) {
        container->addChild(static_cast<CCNode*>(m_pages->objectAtIndex(i)));
    }
    CCSize total;
    for (unsigned int i = 0; i < m_pages->count(); ++i) {
        const CCSize& size = static_cast<CCNode*>(m_pages->objectAtIndex(i))->getContentSize();
        total.width += size.width;
        total.height += size.height;
    }
    container->setContentSize(isVertical() ? CCSize(m_viewSize.width, total.height)
                                           : CCSize(total.width, m_viewSize.height));
    setContainer(container);
    if (isVertical()) {
        setMovePosition(CCPoint(0.0f, m_viewSize.height - container->getContentSize().height), false);
    } else {
        adjustToNearestPage(false);
    }
}

void CCSlideShowNode::layOutPages() {
    const int count = getPageCount();
    CCNode* previous = nullptr;
    for (int n = 0; n < count; ++n) {
        // Vertical pages stack from the last one up, so that the first ends on top.
        CCNode* page = pageAt(isVertical() ? count - 1 - n : n);
        page->setAnchorPoint(CCPoint(0.5f, 0.5f));
        const CCSize& size = page->getContentSize();
        if (isVertical()) {
            float y = previous ? previous->getPositionY() + previous->getContentSize().height / 2 + size.height / 2
                               : size.height / 2;
            page->setPosition(CCPoint(m_viewSize.width / 2, y));
        } else {
            float x = previous ? previous->getPositionX() + previous->getContentSize().width / 2 + size.width / 2
                               : size.width / 2;
            page->setPosition(CCPoint(x, m_viewSize.height / 2));
        }
        previous = page;
    }
}

int CCSlideShowNode::getPageCount() const { return m_pages ? static_cast<int>(m_pages->count()) : 0; }

CCNode* CCSlideShowNode::pageAt(int index) const { return static_cast<CCNode*>(m_pages->objectAtIndex(index)); }

float CCSlideShowNode::pageExtent(CCNode* page) const {
    if (!page->getParent()) {
        return 0.0f;
    }
    return isVertical() ? page->getContentSize().height : page->getContentSize().width;
}

CCPoint CCSlideShowNode::getPagePosition(int index) {
    const float containerHeight = m_container ? m_container->getContentSize().height : 0.0f;
    if (index < 0 || index >= getPageCount()) {
        return isVertical() ? CCPoint(0.0f, m_viewSize.height - containerHeight) : CCPointZero;
    }
    float before = 0.0f;
    for (int i = 0; i < index; ++i) {
        before += pageExtent(pageAt(i));
    }
    const CCSize& size = pageAt(index)->getContentSize();
    if (isVertical()) {
        return CCPoint(0.0f, m_viewSize.height - containerHeight + before - (m_viewSize.height - size.height) / 2);
    }
    return CCPoint(-before + (m_viewSize.width - size.width) / 2, 0.0f);
}

int CCSlideShowNode::getCurrentPage() {
    const int count = getPageCount();
    if (count == 0 || !m_container) {
        return -1;
    }
    const CCPoint& position = m_container->getPosition();
    const float offset =
        isVertical() ? position.y - (m_viewSize.height - m_container->getContentSize().height) : -position.x;
    const float extent = isVertical() ? m_viewSize.height : m_viewSize.width;
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        CCNode* page = pageAt(i);
        if (!page->getParent()) {
            continue;
        }
        if (offset < sum + extent / 3) {
            return i;
        }
        sum += pageExtent(page);
    }
    return count - 1;
}

void CCSlideShowNode::adjustToNearestPage(bool animated) {
    if (!m_container) {
        return;
    }
    const CCPoint p = m_container->getPosition();
    const int current = getCurrentPage();
    if (current < 0) {
        return;
    }
    CCPoint target = getPagePosition(current);
    if (p.fuzzyEquals(target, 1.0f)) {
        return;
    }
    const float currentDistance = distance(p, target);
    if (current > 0 && distance(p, getPagePosition(current - 1)) < currentDistance) {
        target = getPagePosition(current - 1);
    }
    if (current + 1 < getPageCount() && distance(p, getPagePosition(current + 1)) < currentDistance) {
        target = getPagePosition(current + 1);
    }
    if (p.fuzzyEquals(target, 1.0f)) {
        return;
    }
    setMovePosition(target, animated);
}

void CCSlideShowNode::scrollToPage(int index) {
    const int count = getPageCount();
    if (count == 0) {
        return;
    }
    index = std::max(0, std::min(index, count - 1));
    const int pages = std::abs(index - getCurrentPage());
    if (pages == 0) {
        return;
    }
    setMovePositionInDuration(getPagePosition(index), m_pageDuration * static_cast<float>(pages));
}

void CCSlideShowNode::prevPage() {
    const int current = getCurrentPage();
    if (current > 0) {
        scrollToPage(current - 1);
    }
}

void CCSlideShowNode::nextPage() {
    const int current = getCurrentPage();
    if (getPageCount() >= 2 && current < getPageCount() - 1) {
        scrollToPage(current + 1);
    }
}

void CCSlideShowNode::startAutoPlay(float interval) {
    if (m_autoPlayRunning) {
        unschedule(schedule_selector(CCSlideShowNode::autoPlayStep));
    }
    schedule(schedule_selector(CCSlideShowNode::autoPlayStep), interval);
    m_autoPlayInterval = interval;
    m_autoPlayRunning = true;
}

void CCSlideShowNode::autoPlayStep(float) {
    const int current = getCurrentPage();
    const int next = current == getPageCount() - 1 ? 0 : current + 1;
    const CCPoint position = getPagePosition(next);
    if (m_autoPlayInterval < m_pageDuration || next == 0) {
        setMovePosition(position, false);
    } else {
        setMovePositionInDuration(position, m_pageDuration);
    }
}

void CCSlideShowNode::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    CCTouchMoveHandler::ccTouchEnded(touch, event);
    if (!isDecelerating() && !isRepositioning() && !isRelocating()) {
        adjustToNearestPage(true);
    }
}

void CCSlideShowNode::onRelocated() {
    adjustToNearestPage(true);
    if (m_delegate) {
        m_delegate->slideShowDidStopAtPage(getCurrentPage());
    }
}
