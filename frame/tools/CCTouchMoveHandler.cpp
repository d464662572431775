#include "tools/CCTouchMoveHandler.h"

#include <algorithm>
#include <cmath>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "actions/CCActionSupport.h"
#include "base_nodes/CCNode.h"
#include "platform/CCDevice.h"
#include "platform/ios/CCAccelerometer.h"
#include "platform/ios/CCEGLView.h"
#include "tools/NodeClipping.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;

namespace {

// A finger has to travel this far, in inches, before the content follows it.
const float kDragThresholdInches = 7.0f / 160.0f;
const float kAnimatedMoveDuration = 0.15f;
// Share of the touch area by which the content may overshoot its resting bounds.
const float kInsetShare = 0.2f;

float clampf(float value, float low, float high) { return std::min(std::max(value, low), high); }

}  // namespace

// --- timer delegate ---

void CCTouchMoveHandler::CCTouchMoveTimerDelegate::step(float) { m_handler->deaccelerate(); }

// --- reposition actions ---

CCTouchMoveHandler::CCTouchMoveRepositionByAction* CCTouchMoveHandler::CCTouchMoveRepositionByAction::create(
    float duration, const CCPoint& delta, CCTouchMoveHandler* handler) {
    CCTouchMoveRepositionByAction* action = new CCTouchMoveRepositionByAction();
    action->initWithHandler(duration, delta, handler);
    action->autorelease();
    return action;
}

CCTouchMoveHandler::CCTouchMoveRepositionByAction::~CCTouchMoveRepositionByAction() {
    if (m_handler) {
        m_handler->repositionEnded(this);
    }
}

void CCTouchMoveHandler::CCTouchMoveRepositionByAction::stop() {
    CCActionInterval::stop();
    CCTouchMoveHandler* handler = m_handler;
    if (handler) {
        m_handler = nullptr;
        handler->repositionEnded(this);
    }
}

void CCTouchMoveHandler::CCTouchMoveRepositionByAction::initWithHandler(float duration, const CCPoint& delta,
                                                                        CCTouchMoveHandler* handler) {
    CCActionInterval::initWithDuration(duration);
    m_delta = delta;
    attachHandler(handler);
}

void CCTouchMoveHandler::CCTouchMoveRepositionByAction::attachHandler(CCTouchMoveHandler* handler) {
    m_handler = handler;
    if (handler) {
        handler->m_repositionActions.push_back(this);
    }
}

CCObject* CCTouchMoveHandler::CCTouchMoveRepositionByAction::copyWithZone(CCZone* zone) {
    CCActionCopy<CCTouchMoveRepositionByAction> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithHandler(m_fDuration, m_delta, m_handler);
    return copy.object();
}

void CCTouchMoveHandler::CCTouchMoveRepositionByAction::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    if (m_handler) {
        m_startPosition = m_previousPosition = m_handler->m_position;
    }
}

void CCTouchMoveHandler::CCTouchMoveRepositionByAction::update(float t) {
    if (!m_handler) {
        return;
    }
    m_startPosition = m_startPosition + (m_handler->m_position - m_previousPosition);
    CCPoint position = m_startPosition + m_delta * t;
    m_handler->setMovePosition(position, false);
    m_previousPosition = position;
}

CCActionInterval* CCTouchMoveHandler::CCTouchMoveRepositionByAction::reverse() {
    return create(m_fDuration, m_delta * -1.0f, m_handler);
}

CCTouchMoveHandler::CCTouchMoveRepositionToAction* CCTouchMoveHandler::CCTouchMoveRepositionToAction::create(
    float duration, const CCPoint& position, CCTouchMoveHandler* handler) {
    CCTouchMoveRepositionToAction* action = new CCTouchMoveRepositionToAction();
    action->initWithHandler(duration, CCPointZero, handler);
    action->m_endPosition = position;
    action->autorelease();
    return action;
}

CCObject* CCTouchMoveHandler::CCTouchMoveRepositionToAction::copyWithZone(CCZone* zone) {
    CCActionCopy<CCTouchMoveRepositionToAction> copy(zone);
    CCActionInterval::copyWithZone(copy.zone());
    copy->initWithHandler(m_fDuration, m_delta, m_handler);
    copy->m_endPosition = m_endPosition;
    return copy.object();
}

void CCTouchMoveHandler::CCTouchMoveRepositionToAction::startWithTarget(CCNode* target) {
    CCTouchMoveRepositionByAction::startWithTarget(target);
    if (m_handler) {
        m_delta = m_endPosition - m_handler->m_position;
    }
}

// --- handler ---

CCTouchMoveHandler::CCTouchMoveHandler() : m_touches(new CCArray()) {}

CCTouchMoveHandler::~CCTouchMoveHandler() {
    detachRepositionActions();
    m_touches->release();
    stopGliding();
}

void CCTouchMoveHandler::detachRepositionActions() {
    for (CCTouchMoveRepositionByAction* action : m_repositionActions) {
        action->detachHandler();
    }
    m_repositionActions.clear();
}

CCNode* CCTouchMoveHandler::handlerNode() { return dynamic_cast<CCNode*>(this); }

void CCTouchMoveHandler::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
}

void CCTouchMoveHandler::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) {
        return;
    }
    m_touchEnabled = enabled;
    if (!handlerNode()->isRunning()) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    }
}

void CCTouchMoveHandler::setTouchPriority(int priority) {
    if (m_touchPriority == priority) {
        return;
    }
    m_touchPriority = priority;
    if (m_touchEnabled) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void CCTouchMoveHandler::onTouchMoveEnter() {
    if (m_touchEnabled) {
        registerWithTouchDispatcher();
    }
    if (m_accelerometerEnabled) {
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(this);
    }
}

void CCTouchMoveHandler::onTouchMoveExit() {
    CCDirector* director = CCDirector::sharedDirector();
    director->getTouchDispatcher()->removeDelegate(this);
    if (m_accelerometerEnabled) {
        director->getAccelerometer()->setDelegate(nullptr);
    }
    detachRepositionActions();
}

void CCTouchMoveHandler::onTouchMoveEnterTransitionDidFinish() {
    if (m_accelerometerEnabled) {
        CCDirector::sharedDirector()->getAccelerometer()->setDelegate(this);
    }
}

CCRect CCTouchMoveHandler::getTouchRect() {
    CCNode* node = handlerNode();
    if (m_touchSize.width == 0.0f && m_touchSize.height == 0.0f) {
        m_touchSize = node->getContentSize();
        updateInset();
    }
    return nodeWorldRect(node, m_touchSize);
}

CCRect CCTouchMoveHandler::getMovableRect() {
    return CCRect(m_minInset.x, m_minInset.y, m_maxInset.x - m_minInset.x, m_maxInset.y - m_minInset.y);
}

CCPoint CCTouchMoveHandler::minPosition() {
    CCNode* node = handlerNode();
    const CCPoint& anchor = node->getAnchorPoint();
    const CCSize& size = node->getContentSize();
    return CCPoint(anchor.x * size.width * node->getScaleX(), anchor.y * size.height * node->getScaleY());
}

CCPoint CCTouchMoveHandler::maxPosition() {
    CCNode* node = handlerNode();
    const CCPoint& anchor = node->getAnchorPoint();
    const CCSize& size = node->getContentSize();
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    return CCPoint(win.width - node->getScaleX() * size.width * (1.0f - anchor.x),
                   win.height - (1.0f - anchor.y) * size.height * node->getScaleY());
}

void CCTouchMoveHandler::updateInset() {
    CCPoint margin(kInsetShare * m_touchSize.width, kInsetShare * m_touchSize.height);
    m_maxInset = maxPosition() + margin;
    m_minInset = minPosition() - margin;
}

bool CCTouchMoveHandler::isTouchInside(const CCPoint& worldPoint) { return getTouchRect().containsPoint(worldPoint); }

bool CCTouchMoveHandler::ccTouchBegan(CCTouch* touch, CCEvent*) {
    CCNode* node = handlerNode();
    if (!node->getParent() || !node->isVisible() || m_touches->count() > 2 || m_touchMoved) {
        return false;
    }
    if (!isTouchInside(touch->getLocation())) {
        return false;
    }
    if (!m_touches->containsObject(touch)) {
        m_touches->addObject(touch);
    }
    if (m_touches->count() == 1) {
        CCNode* space = getTouchSpaceNode();
        m_touchPoint = space ? space->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        m_dragging = true;
        m_touchMoved = false;
        m_scrollDistance = CCPointZero;
        m_position = getMovePosition();
        onTouchStart();
    } else if (m_touches->count() == 2) {
        m_dragging = false;
    }
    return true;
}

bool CCTouchMoveHandler::passedThreshold(const CCPoint& delta) const {
    float distance;
    if (m_direction == 1) {
        distance = delta.y;
    } else if (m_direction == 0) {
        distance = delta.x;
    } else {
        distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    }
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    float designScale = (view->getScaleX() + view->getScaleY()) / 2.0f;
    return std::fabs(distance * designScale / static_cast<float>(CCDevice::getDPI())) >= kDragThresholdInches;
}

void CCTouchMoveHandler::ccTouchMoved(CCTouch* touch, CCEvent*) {
    CCNode* space = getTouchSpaceNode();
    if (!handlerNode()->isVisible() || !space || !m_touches->containsObject(touch) || m_touches->count() != 1 ||
        !m_dragging) {
        return;
    }
    CCPoint newPoint = space->convertToNodeSpace(touch->getLocation());
    CCPoint delta = newPoint - m_touchPoint;
    if (!m_touchMoved) {
        if (!passedThreshold(delta)) {
            return;
        }
        // The first real move: the content does not jump by the threshold.
        delta = CCPointZero;
    }
    m_touchPoint = newPoint;
    m_touchMoved = true;
    if (m_keepTouchInside && !isTouchInside(space->convertToWorldSpace(newPoint))) {
        return;
    }
    if (m_direction == -1) {
        return;
    }
    if (m_direction == 0) {
        delta.y = 0.0f;
    } else if (m_direction == 1) {
        delta.x = 0.0f;
    }
    m_scrollDistance = delta;
    setMovePosition(m_position + delta, false);
    if (m_repositioning) {
        // The finger holds the content now: the interrupted move did not bring it to rest.
        detachRepositionActions();
        handlerNode()->stopActionByTag(kRepositionActionTag);
        m_repositioning = false;
        m_relocating = false;
    }
}

void CCTouchMoveHandler::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (!handlerNode()->isVisible()) {
        return;
    }
    if (m_touches->containsObject(touch)) {
        if (m_touches->count() == 1 && m_touchMoved && m_inertiaEnabled) {
            stopGliding();
            m_timerDelegate = new CCTouchMoveTimerDelegate(this);
            CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
                schedule_selector(CCTouchMoveTimerDelegate::step), m_timerDelegate, 0.0f, false);
            m_decelerating = true;
        } else {
            m_decelerating = false;
        }
        m_touches->removeObject(touch);
    } else {
        m_decelerating = false;
    }
    if (!m_touchMoved) {
        onTouchClick();
    }
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

void CCTouchMoveHandler::ccTouchCancelled(CCTouch* touch, CCEvent*) {
    if (!handlerNode()->isVisible()) {
        return;
    }
    m_touches->removeObject(touch);
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

CCPoint CCTouchMoveHandler::clamped(const CCPoint& position) {
    if (!m_bounceable) {
        CCPoint low = minPosition();
        CCPoint high = maxPosition();
        return CCPoint(clampf(position.x, low.x, high.x), clampf(position.y, low.y, high.y));
    }
    if (m_clampToInsets) {
        return CCPoint(clampf(position.x, m_minInset.x, m_maxInset.x), clampf(position.y, m_minInset.y, m_maxInset.y));
    }
    return position;
}

void CCTouchMoveHandler::setMovePosition(const CCPoint& position, bool animated) {
    if (animated) {
        setMovePositionInDuration(position, kAnimatedMoveDuration);
        return;
    }
    CCPoint target = clamped(position);
    onTouchMove(target, target - m_position);
    m_position = target;
}

void CCTouchMoveHandler::setMovePositionInDuration(const CCPoint& position, float seconds) {
    CCNode* node = handlerNode();
    if (!node->isVisible()) {
        setMovePosition(position, false);
        return;
    }
    CCAction* action = CCTouchMoveRepositionToAction::create(seconds, position, this);
    action->setTag(kRepositionActionTag);
    node->runAction(action);
    m_repositioning = true;
}

void CCTouchMoveHandler::stopGliding() {
    if (!m_timerDelegate) {
        return;
    }
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(CCTouchMoveTimerDelegate::step),
                                                                     m_timerDelegate);
    m_timerDelegate->release();
    m_timerDelegate = nullptr;
}

void CCTouchMoveHandler::deaccelerate() {
    if (m_dragging) {
        stopGliding();
        m_decelerating = false;
        return;
    }
    // One clamped step, so that the content is never shown beyond its bounds.
    CCPoint newPosition = m_position + m_scrollDistance;
    CCPoint high = m_bounceable ? m_maxInset : maxPosition();
    CCPoint low = m_bounceable ? m_minInset : minPosition();
    m_scrollDistance = m_scrollDistance * m_decelerationRate;
    setMovePosition(newPosition, false);
    bool slow = std::fabs(m_scrollDistance.x) <= 1.0f && std::fabs(m_scrollDistance.y) <= 1.0f;
    bool atBound =
        newPosition.x >= high.x || newPosition.x <= low.x || newPosition.y >= high.y || newPosition.y <= low.y;
    if (slow || atBound) {
        stopGliding();
        m_decelerating = false;
        relocate(true);
    } else {
        m_decelerating = true;
    }
}

void CCTouchMoveHandler::relocate(bool animated) {
    CCPoint low = minPosition();
    CCPoint high = maxPosition();
    CCPoint target = m_position;
    if (m_direction == 0 || m_direction == 2) {
        target.x = clampf(target.x, low.x, high.x);
    }
    if (m_direction == 1 || m_direction == 2) {
        target.y = clampf(target.y, low.y, high.y);
    }
    if (target.x == m_position.x && target.y == m_position.y) {
        m_repositioning = false;
        m_relocating = false;
        onRelocated();
        return;
    }
    setMovePosition(target, animated);
    m_relocating = animated;
}

void CCTouchMoveHandler::repositionEnded(CCTouchMoveRepositionByAction* action) {
    m_repositionActions.erase(std::remove(m_repositionActions.begin(), m_repositionActions.end(), action),
                              m_repositionActions.end());
    // Cleared before the hook, which may start the next move.
    m_relocating = false;
    m_repositioning = false;
    onRelocated();
}
