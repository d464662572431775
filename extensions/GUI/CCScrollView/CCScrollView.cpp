#include "GUI/CCScrollView/CCScrollView.h"

#include <algorithm>
#include <cmath>

#include "CCDirector.h"
#include "GLES/GLES.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCMoveTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "kmath/src/GL/matrix.h"
#include "platform/CCDevice.h"
#include "platform/ios/CCEGLView.h"
#include "support/CCPointExtension.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

namespace engine {
namespace extension {

namespace {

const float kScrollDeaccelRate = 0.95f;
const float kScrollDeaccelDist = 1.0f;
const float kBounceDuration = 0.15f;
const float kInsetRatio = 0.2f;
const float kMoveInch = 7.0f / 160.0f;

float convertDistanceFromPointToInch(float pointDistance) {
    CCEGLView* glView = CCDirector::sharedDirector()->getOpenGLView();
    float factor = (glView->getScaleX() + glView->getScaleY()) / 2;
    return pointDistance * factor / CCDevice::getDPI();
}

}  // namespace

CCScrollView::CCScrollView()
    : m_pDelegate(nullptr),
      m_eDirection(kCCScrollViewDirectionBoth),
      m_bDragging(false),
      m_pContainer(nullptr),
      m_bTouchMoved(false),
      m_bBounceable(false),
      m_bClippingToBounds(false),
      m_fTouchLength(0.0f),
      m_pTouches(nullptr),
      m_fMinScale(0.0f),
      m_fMaxScale(0.0f),
      m_bScissorRestored(false) {}

CCScrollView::~CCScrollView() {
    if (m_pTouches) {
        m_pTouches->release();
    }
}

CCScrollView* CCScrollView::create() {
    CCScrollView* view = new CCScrollView();
    return ccFinishCreate(view, view->init());
}

CCScrollView* CCScrollView::create(CCSize size, CCNode* container) {
    CCScrollView* view = new CCScrollView();
    return ccFinishCreate(view, view->initWithViewSize(size, container));
}

bool CCScrollView::init() { return initWithViewSize(CCSize(200, 200), nullptr); }

bool CCScrollView::initWithViewSize(CCSize size, CCNode* container) {
    if (!CCLayer::init()) {
        return false;
    }
    m_pContainer = container;
    if (!m_pContainer) {
        m_pContainer = CCLayer::create();
        m_pContainer->ignoreAnchorPointForPosition(false);
        m_pContainer->setAnchorPoint(CCPoint(0.0f, 0.0f));
    }
    setViewSize(size);
    setTouchEnabled(true);
    m_pTouches = new CCArray();
    m_pTouches->init();
    m_pDelegate = nullptr;
    m_bBounceable = true;
    m_bClippingToBounds = true;
    m_eDirection = kCCScrollViewDirectionBoth;
    m_pContainer->setPosition(CCPoint(0.0f, 0.0f));
    m_fTouchLength = 0.0f;
    addChild(m_pContainer);
    m_fMinScale = m_fMaxScale = 1.0f;
    return true;
}

void CCScrollView::setViewSize(CCSize size) {
    m_tViewSize = size;
    CCNode::setContentSize(size);
}

CCNode* CCScrollView::getContainer() { return m_pContainer; }

void CCScrollView::setContainer(CCNode* container) {
    if (!container) {
        return;
    }
    removeAllChildrenWithCleanup(true);
    m_pContainer = container;
    m_pContainer->ignoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(CCPoint(0.0f, 0.0f));
    addChild(m_pContainer);
    setViewSize(m_tViewSize);
}

void CCScrollView::setDirection(CCScrollViewDirection direction) { m_eDirection = direction; }

CCPoint CCScrollView::getContentOffset() { return m_pContainer->getPosition(); }

CCPoint CCScrollView::maxContainerOffset() { return CCPoint(0.0f, 0.0f); }

CCPoint CCScrollView::minContainerOffset() {
    const CCSize& content = m_pContainer->getContentSize();
    return CCPoint(m_tViewSize.width - content.width * m_pContainer->getScaleX(),
                   m_tViewSize.height - content.height * m_pContainer->getScaleY());
}

void CCScrollView::updateInset() {
    CCPoint margin = CCPoint(m_tViewSize) * kInsetRatio;
    m_fMaxInset = maxContainerOffset() + margin;
    m_fMinInset = minContainerOffset() - margin;
}

void CCScrollView::setContentOffset(CCPoint offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    if (!m_bBounceable) {
        const CCPoint minOffset = minContainerOffset();
        offset.x = std::max(minOffset.x, std::min(0.0f, offset.x));
        offset.y = std::max(minOffset.y, std::min(0.0f, offset.y));
    }
    m_pContainer->setPosition(offset);
    if (m_pDelegate) {
        m_pDelegate->scrollViewDidScroll(this);
    }
}

void CCScrollView::setContentOffsetInDuration(CCPoint offset, float dt) {
    CCFiniteTimeAction* scroll = CCMoveTo::create(dt, offset);
    CCFiniteTimeAction* expire = CCCallFuncN::create(this, callfuncN_selector(CCScrollView::onScrollAnimationFinished));
    m_pContainer->runAction(CCSequence::create(scroll, expire, nullptr));
    schedule(schedule_selector(CCScrollView::onScrollAnimationStep));
}

void CCScrollView::onScrollAnimationStep(float) {
    if (m_bDragging) {
        unschedule(schedule_selector(CCScrollView::onScrollAnimationStep));
        return;
    }
    if (m_pDelegate) {
        m_pDelegate->scrollViewDidScroll(this);
    }
}

void CCScrollView::onScrollAnimationFinished(CCNode*) {
    unschedule(schedule_selector(CCScrollView::onScrollAnimationStep));
    if (m_pDelegate) {
        m_pDelegate->scrollViewDidScroll(this);
    }
}

float CCScrollView::getZoomScale() { return m_pContainer->getScale(); }

void CCScrollView::setZoomScale(float s) {
    if (m_pContainer->getScale() == s) {
        return;
    }
    CCPoint center;
    if (m_fTouchLength == 0.0f) {
        center = convertToWorldSpace(CCPoint(m_tViewSize) * 0.5f);
    } else {
        center = m_tTouchPoint;
    }
    const CCPoint oldCenter = m_pContainer->convertToNodeSpace(center);
    m_pContainer->setScale(std::max(m_fMinScale, std::min(m_fMaxScale, s)));
    const CCPoint newCenter = m_pContainer->convertToWorldSpace(oldCenter);
    const CCPoint offset = center - newCenter;
    if (m_pDelegate) {
        m_pDelegate->scrollViewDidZoom(this);
    }
    setContentOffset(m_pContainer->getPosition() + offset, false);
}

void CCScrollView::moveContainerIntoBounds(bool animated) {
    const CCPoint minOffset = minContainerOffset();
    const CCPoint oldPoint = m_pContainer->getPosition();
    float x = oldPoint.x;
    float y = oldPoint.y;
    if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionHorizontal) {
        x = std::min(std::max(oldPoint.x, minOffset.x), 0.0f);
    }
    if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionVertical) {
        y = std::max(std::min(oldPoint.y, 0.0f), minOffset.y);
    }
    if (x != oldPoint.x || y != oldPoint.y) {
        setContentOffset(CCPoint(x, y), animated);
    }
}

void CCScrollView::stopDeceleration() { unschedule(schedule_selector(CCScrollView::decelerationStep)); }

void CCScrollView::decelerationStep(float) {
    if (m_bDragging) {
        stopDeceleration();
        return;
    }
    m_pContainer->setPosition(m_pContainer->getPosition() + m_tScrollDistance);
    CCPoint maxInset = maxContainerOffset();
    CCPoint minInset = minContainerOffset();
    if (m_bBounceable) {
        maxInset = m_fMaxInset;
        minInset = m_fMinInset;
    }
    const CCPoint p = m_pContainer->getPosition();
    m_tScrollDistance = m_tScrollDistance * kScrollDeaccelRate;
    setContentOffset(p, false);
    const bool slow =
        std::fabs(m_tScrollDistance.x) <= kScrollDeaccelDist && std::fabs(m_tScrollDistance.y) <= kScrollDeaccelDist;
    const bool outside = p.x >= maxInset.x || p.x <= minInset.x || p.y >= maxInset.y || p.y <= minInset.y;
    if (slow || outside) {
        stopDeceleration();
        moveContainerIntoBounds(true);
    }
}

void CCScrollView::setContentSize(const CCSize& size) {
    if (m_pContainer) {
        m_pContainer->setContentSize(size);
        updateInset();
    }
}

const CCSize& CCScrollView::getContentSize() const {
    return m_pContainer ? m_pContainer->getContentSize() : CCNode::getContentSize();
}

void CCScrollView::addChild(CCNode* child) { addChild(child, child->getZOrder(), child->getTag()); }

void CCScrollView::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child->getTag()); }

void CCScrollView::addChild(CCNode* child, int zOrder, int tag) {
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint(CCPoint(0.0f, 0.0f));
    if (m_pContainer != child) {
        m_pContainer->addChild(child, zOrder, tag);
    } else {
        CCLayer::addChild(child, zOrder, tag);
    }
}

bool CCScrollView::scrollByWheel(float notchesX, float notchesY) {
    if (m_bDragging || !m_pContainer) return false;
    const CCPoint offset = getContentOffset();
    CCPoint target = offset;
    switch (m_eDirection) {
        case kCCScrollViewDirectionVertical:
            target.y -= notchesY * kWheelStep;
            break;
        case kCCScrollViewDirectionHorizontal:
            target.x -= (notchesX - notchesY) * kWheelStep;
            break;
        case kCCScrollViewDirectionBoth:
            target.x -= notchesX * kWheelStep;
            target.y -= notchesY * kWheelStep;
            break;
        case kCCScrollViewDirectionNone:
            return false;
    }
    // Content that fits the view along an axis stays where it is along it.
    const CCPoint low = minContainerOffset();
    const CCPoint high = maxContainerOffset();
    target.x = low.x <= high.x ? std::max(low.x, std::min(high.x, target.x)) : offset.x;
    target.y = low.y <= high.y ? std::max(low.y, std::min(high.y, target.y)) : offset.y;
    if (target.equals(offset)) return false;
    stopDeceleration();
    setContentOffset(target, false);
    return true;
}

CCScrollView* CCScrollView::scrollViewAt(CCNode* root, const CCPoint& worldPoint) {
    if (!root || !root->isVisible()) return nullptr;
    if (CCArray* children = root->getChildren()) {
        for (unsigned int i = children->count(); i > 0; --i) {
            if (CCScrollView* found = scrollViewAt(static_cast<CCNode*>(children->objectAtIndex(i - 1)), worldPoint))
                return found;
        }
    }
    CCScrollView* view = dynamic_cast<CCScrollView*>(root);
    return view && view->isRunning() && view->getViewRectInWorld().containsPoint(worldPoint) ? view : nullptr;
}

CCRect CCScrollView::getViewRectInWorld() {
    CCPoint origin = convertToWorldSpace(CCPoint(0.0f, 0.0f));
    float scaleX = getScaleX();
    float scaleY = getScaleY();
    for (CCNode* p = m_pParent; p; p = p->getParent()) {
        scaleX *= p->getScaleX();
        scaleY *= p->getScaleY();
    }
    if (scaleX < 0.0f) {
        origin.x += m_tViewSize.width * scaleX;
        scaleX = -scaleX;
    }
    if (scaleY < 0.0f) {
        origin.y += m_tViewSize.height * scaleY;
        scaleY = -scaleY;
    }
    return CCRect(origin.x, origin.y, m_tViewSize.width * scaleX, m_tViewSize.height * scaleY);
}

void CCScrollView::beginClipping() {
    if (!m_bClippingToBounds) {
        return;
    }
    m_bScissorRestored = false;
    const CCRect frame = getViewRectInWorld();
    CCEGLView* glView = CCDirector::sharedDirector()->getOpenGLView();
    if (glView->isScissorEnabled()) {
        m_bScissorRestored = true;
        m_tParentScissorRect = glView->getScissorRect();
        if (frame.intersectsRect(m_tParentScissorRect)) {
            const float x = std::max(frame.getMinX(), m_tParentScissorRect.getMinX());
            const float y = std::max(frame.getMinY(), m_tParentScissorRect.getMinY());
            const float xx = std::min(frame.getMaxX(), m_tParentScissorRect.getMaxX());
            const float yy = std::min(frame.getMaxY(), m_tParentScissorRect.getMaxY());
            glView->setScissorInPoints(x, y, xx - x, yy - y);
        }
    } else {
        glEnable(GL_SCISSOR_TEST);
        glView->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
    }
}

void CCScrollView::endClipping() {
    if (!m_bClippingToBounds) {
        return;
    }
    if (m_bScissorRestored) {
        CCEGLView* glView = CCDirector::sharedDirector()->getOpenGLView();
        glView->setScissorInPoints(m_tParentScissorRect.origin.x, m_tParentScissorRect.origin.y,
                                   m_tParentScissorRect.size.width, m_tParentScissorRect.size.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void CCScrollView::visit() {
    if (!isVisible()) {
        return;
    }
    kmGLPushMatrix();
    transform();
    beginClipping();
    unsigned int i = 0;
    const unsigned int count = m_pChildren ? m_pChildren->count() : 0;
    for (; i < count; ++i) {
        CCNode* child = static_cast<CCNode*>(m_pChildren->objectAtIndex(i));
        if (child->getZOrder() >= 0) {
            break;
        }
        child->visit();
    }
    drawUnlessUnseen();
    for (; i < count; ++i) {
        static_cast<CCNode*>(m_pChildren->objectAtIndex(i))->visit();
    }
    endClipping();
    kmGLPopMatrix();
}

CCPoint CCScrollView::touchInContainer(unsigned int index) {
    return m_pContainer->convertTouchToNodeSpace(static_cast<CCTouch*>(m_pTouches->objectAtIndex(index)));
}

CCPoint CCScrollView::touchInView(unsigned int index) {
    return convertTouchToNodeSpace(static_cast<CCTouch*>(m_pTouches->objectAtIndex(index)));
}

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!isVisible()) {
        return false;
    }
    const CCRect frame = getViewRectInWorld();
    const CCPoint location = m_pContainer->convertToWorldSpace(m_pContainer->convertTouchToNodeSpace(touch));
    if (m_pTouches->count() > 2 || m_bTouchMoved || !frame.containsPoint(location)) {
        return false;
    }
    if (!m_pTouches->containsObject(touch)) {
        m_pTouches->addObject(touch);
    }
    if (m_pTouches->count() == 1) {
        m_tTouchPoint = convertTouchToNodeSpace(touch);
        m_bTouchMoved = false;
        m_bDragging = true;
        m_tScrollDistance = CCPoint(0.0f, 0.0f);
        m_fTouchLength = 0.0f;
    } else if (m_pTouches->count() == 2) {
        m_tTouchPoint = (touchInView(0) + touchInView(1)) * 0.5f;
        m_fTouchLength = ccpDistance(touchInContainer(0), touchInContainer(1));
        m_bDragging = false;
    }
    return true;
}

void CCScrollView::dragBy(CCTouch* touch) {
    const CCPoint newPoint = convertTouchToNodeSpace(touch);
    CCPoint moveDistance = newPoint - m_tTouchPoint;
    float distance;
    if (m_eDirection == kCCScrollViewDirectionVertical) {
        distance = moveDistance.y;
    } else if (m_eDirection == kCCScrollViewDirectionHorizontal) {
        distance = moveDistance.x;
    } else {
        distance = ccpLength(moveDistance);
    }
    if (!m_bTouchMoved) {
        if (std::fabs(convertDistanceFromPointToInch(distance)) < kMoveInch) {
            return;
        }
        // The move that passes the threshold only starts the drag.
        moveDistance = CCPoint(0.0f, 0.0f);
    }
    m_tTouchPoint = newPoint;
    m_bTouchMoved = true;
    if (!getViewRectInWorld().containsPoint(convertToWorldSpace(newPoint))) {
        return;
    }
    if (m_eDirection == kCCScrollViewDirectionVertical) {
        moveDistance = CCPoint(0.0f, moveDistance.y);
    } else if (m_eDirection == kCCScrollViewDirectionHorizontal) {
        moveDistance = CCPoint(moveDistance.x, 0.0f);
    }
    m_tScrollDistance = moveDistance;
    setContentOffset(m_pContainer->getPosition() + moveDistance, false);
}

void CCScrollView::pinch() {
    const float len = ccpDistance(touchInContainer(0), touchInContainer(1));
    setZoomScale(getZoomScale() * len / m_fTouchLength);
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (!isVisible() || !m_pTouches->containsObject(touch)) {
        return;
    }
    if (m_pTouches->count() == 1 && m_bDragging) {
        dragBy(touch);
    } else if (m_pTouches->count() == 2 && !m_bDragging) {
        pinch();
    }
}

void CCScrollView::releaseTouch(CCTouch* touch) {
    m_pTouches->removeObject(touch);
    if (m_pTouches->count() == 0) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!isVisible() || !m_pTouches->containsObject(touch)) {
        return;
    }
    if (m_pTouches->count() == 1 && m_bTouchMoved) {
        schedule(schedule_selector(CCScrollView::decelerationStep));
    }
    releaseTouch(touch);
}

void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent*) {
    if (!isVisible()) {
        return;
    }
    releaseTouch(touch);
}

void CCScrollView::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

void CCScrollView::setTouchEnabled(bool enabled) {
    CCLayer::setTouchEnabled(enabled);
    if (!enabled) {
        m_bDragging = false;
        m_bTouchMoved = false;
        if (m_pTouches) {
            m_pTouches->removeAllObjects();
        }
    }
}

}  // namespace extension
}  // namespace engine
