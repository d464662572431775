#include "tools/CCScrollableNode.h"

#include <algorithm>
#include <cmath>

#include "CCDirector.h"
#include "actions/CCActionManager.h"
#include "cocoa/CCArray.h"
#include "tools/NodeClipping.h"
#include "tools/StageTouch.h"
#include "touch_dispatcher/CCTouch.h"

namespace engine {
namespace extension {

namespace {

const float kSelectSeconds = 0.5f;
const float kSettleSeconds = 0.8f;
// A drag turns the carousel beyond this many points per move event, at most by the limit.
const float kDragThreshold = 1.0f;
const float kDragLimit = 50.0f;
const float kDragSpeedFactor = 0.5f / 720.0f;
const unsigned char kFrontAlpha = 255;
const unsigned char kBackAlpha = 10;

}  // namespace

CCScrollableNode* CCScrollableNode::create() {
    CCScrollableNode* node = new CCScrollableNode();
    return ccFinishCreate(node, node->init());
}

CCScrollableNode::~CCScrollableNode() { CC_SAFE_RELEASE(m_items); }

void CCScrollableNode::registerWithTouchDispatcher() { stagetouch::addTargeted(this, m_touchPriority); }

void CCScrollableNode::onEnter() {
    if (m_touchEnabled) {
        registerWithTouchDispatcher();
    }
    CCNodeRGBA::onEnter();
    stagetouch::transitionFinished(this, m_accelerometerEnabled);
}

void CCScrollableNode::onEnterTransitionDidFinish() {
    stagetouch::transitionFinished(this, m_accelerometerEnabled);
    CCNodeRGBA::onEnterTransitionDidFinish();
}

void CCScrollableNode::onExit() {
    stopRotation();
    stagetouch::exit(this, m_touchEnabled, this, m_accelerometerEnabled);
    stopAllActions();
    CCNodeRGBA::onExit();
}

void CCScrollableNode::visit() {
    visitClipped(this, m_viewSize, [this] { CCNodeRGBA::visit(); });
}

void CCScrollableNode::setItems(CCArray* items) {
    CC_SAFE_RETAIN(items);
    CC_SAFE_RELEASE(m_items);
    m_items = items;
}

void CCScrollableNode::setContainer(CCNode* container) {
    if (m_container) {
        m_container->removeFromParentAndCleanup(true);
    }
    m_container = container;
    if (container) {
        addChild(container);
    }
}

void CCScrollableNode::setReferencePoints(const CCPoint& p0, const CCPoint& p1, const CCPoint& p2, const CCPoint& p3) {
    m_p0 = p0;
    m_p1 = p1;
    m_p2 = p2;
    m_p3 = p3;
}

void CCScrollableNode::setScales(float front, float side) {
    m_frontScale = front;
    m_sideScale = side;
}

void CCScrollableNode::setVisibleCount(int count, int centreSlot) {
    m_visibleCount = count;
    m_centreSlot = centreSlot;
}

int CCScrollableNode::itemCount() const { return m_items ? static_cast<int>(m_items->count()) : 0; }

CCNode* CCScrollableNode::itemAt(int index) const {
    if (index < 0 || index >= itemCount()) {
        return nullptr;
    }
    return dynamic_cast<CCNode*>(m_items->objectAtIndex(static_cast<unsigned int>(index)));
}

int CCScrollableNode::wrapped(int index) const {
    const int count = itemCount();
    return count == 0 ? 0 : ((index % count) + count) % count;
}

CCActionElliptical* CCScrollableNode::ellipticalOf(CCNode* node) {
    return dynamic_cast<CCActionElliptical*>(node->getActionByTag(kEllipticalTag));
}

void CCScrollableNode::layoutAround(int index, float angleOffset, bool clockwise) {
    if (!m_container || !itemAt(index)) {
        return;
    }
    m_container->removeAllChildrenWithCleanup(true);
    m_container->setPosition(m_containerPosition);
    const int shown = std::min(m_visibleCount, itemCount());
    m_angleStep = shown < 2 ? 0.25f : 0.5f / static_cast<float>(shown - 1);
    const CCPoint centre((m_p2.x + m_p3.x) / 2, (m_p2.y + m_p3.y) / 2);
    m_ellipse.centre = centre;
    m_ellipse.rx = std::max(std::fabs(centre.x - m_p2.x), std::fabs(m_p0.x - centre.x));
    m_ellipse.ry = std::max(std::fabs(centre.y - m_p2.y), std::fabs(m_p0.y - centre.y));
    m_ellipse.frontScale = m_frontScale;
    m_ellipse.middleScale = m_sideScale;
    m_ellipse.firstAlpha = kFrontAlpha;
    m_ellipse.secondAlpha = kBackAlpha;
    m_currentIndex = index;
    const int first = wrapped(index - m_centreSlot);
    for (int slot = 0; slot < shown; ++slot) {
        CCNode* item = itemAt(wrapped(first + slot));
        if (!item) {
            continue;
        }
        const int fromCentre = slot - m_centreSlot;
        CCEllipseConfig config = m_ellipse;
        config.startAngle = m_frontAngle - (angleOffset + m_angleStep * static_cast<float>(fromCentre));
        if (fromCentre == 0) {
            m_ellipse.startAngle = config.startAngle;
        }
        item->stopAllActions();
        item->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_container->addChild(item, -std::abs(fromCentre));
        CCActionElliptical* action = CCActionElliptical::create(0.0f, config, m_angleStep, clockwise);
        action->setTag(kEllipticalTag);
        item->runAction(action);
        // Placed at once: a turn may compare its scale before its action's first step.
        action->update(0.0f);
    }
    if (m_listener) {
        m_listener->onCurrentItemChanged(m_currentIndex);
    }
}

void CCScrollableNode::startRotation(float duration, bool clockwise, bool selecting, float speed) {
    CCNode* current = itemAt(m_currentIndex);
    if (!current || !m_container) {
        return;
    }
    m_forward = clockwise;
    if (speed < 0.000001f && duration > 0.000001f) {
        speed = m_angleStep / duration;
    }
    CCArray* children = m_container->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (CCActionElliptical* running = ellipticalOf(child)) {
            running->setClockwise(clockwise);
            running->setDuration(duration);
            running->setSpeed(speed);
            child->getActionManager()->resumeTarget(child);
            continue;
        }
        CCEllipseConfig config = m_ellipse;
        config.startAngle =
            CCActionElliptical::create(duration, m_ellipse, speed, clockwise)->angleForPoint(child->getPosition());
        CCActionElliptical* action = CCActionElliptical::create(duration, config, speed, clockwise);
        action->setTag(kEllipticalTag);
        child->runAction(action);
    }
    m_selecting = selecting;
    if (CCActionElliptical* action = ellipticalOf(current)) {
        action->setUpdateListener(this, static_cast<SEL_EllipticalUpdate>(&CCScrollableNode::passing));
        // The action holds the carousel until it goes, so that the call never outlives it.
        action->setFinishListener(this, callfuncO_selector(CCScrollableNode::turnFinished), this);
    }
    m_rotating = true;
}

void CCScrollableNode::passing(CCActionElliptical* action, float angle) {
    CCNode* current = itemAt(m_currentIndex);
    if (!current || !current->getParent()) {
        return;
    }
    // Near enough to the front: within a frame's turn, or within the step just made, so that a
    // fast turn cannot jump over the front.
    const float window = std::max(action->getSpeed() * CCDirector::sharedDirector()->getDeltaTime(),
                                  std::fabs(angle - action->getAngle()));
    if (m_selecting && m_currentIndex == m_targetIndex && std::fabs(angle - m_frontAngle) <= window) {
        stopRotation();
        return;
    }
    CCNode* previous = itemAt(wrapped(m_currentIndex - 1));
    CCNode* next = itemAt(wrapped(m_currentIndex + 1));
    if (!previous || !next || !previous->getParent() || !next->getParent()) {
        return;
    }
    const float turned = m_frontAngle - action->getAngle();
    const float fraction = turned - std::trunc(turned);
    const float scale = current->getScale();
    const float remaining = action->getDuration() - action->getElapsed();
    const float speed = action->getSpeed();
    if (action->isClockwise() && next->getScale() > scale && previous->getScale() < scale) {
        layoutAround(wrapped(m_currentIndex + 1), fraction + m_angleStep, true);
    } else if (!action->isClockwise() && previous->getScale() > scale && next->getScale() < scale) {
        layoutAround(wrapped(m_currentIndex - 1), fraction - m_angleStep, false);
    } else {
        return;
    }
    if (m_rotating) {
        startRotation(remaining, m_forward, m_selecting, speed);
    }
}

void CCScrollableNode::turnFinished(CCObject*) {
    m_rotating = false;
    if (m_selecting) {
        // The turn goes on from the next frame, not from inside the ending action.
        schedule(schedule_selector(CCScrollableNode::settle));
    }
}

void CCScrollableNode::settle(float) {
    unschedule(schedule_selector(CCScrollableNode::settle));
    if (m_selecting && !m_rotating) {
        startRotation(kSettleSeconds, m_forward, true, m_selectionSpeed);
    }
}

void CCScrollableNode::selectItem(int index) {
    if (!m_container || !itemAt(index)) {
        return;
    }
    m_targetIndex = index;
    startRotation(kSelectSeconds, m_forward, true, m_selectionSpeed);
}

void CCScrollableNode::stopRotation() {
    m_rotating = false;
    m_selecting = false;
    CCArray* children = m_container ? m_container->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        CCNode* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (CCActionElliptical* action = ellipticalOf(child)) {
            action->setUpdateListener(nullptr, nullptr);
            action->setFinishListener(nullptr, nullptr, nullptr);
        }
        child->stopAllActions();
    }
}

bool CCScrollableNode::ccTouchBegan(CCTouch* touch, CCEvent*) {
    CCNode* parent = getParent();
    return parent && boundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

void CCScrollableNode::ccTouchMoved(CCTouch* touch, CCEvent*) {
    CCNode* parent = getParent();
    if (!parent || m_rotating) {
        return;
    }
    const CCPoint delta =
        parent->convertToNodeSpace(touch->getLocation()) - parent->convertToNodeSpace(touch->getPreviousLocation());
    float d = m_vertical ? delta.y : delta.x;
    bool clockwise;
    if (d > kDragThreshold) {
        d = std::min(d, kDragLimit);
        clockwise = false;
    } else if (d < -kDragThreshold) {
        d = std::max(d, -kDragLimit);
        clockwise = true;
    } else {
        return;
    }
    startRotation(CCDirector::sharedDirector()->getDeltaTime(), clockwise, false, std::fabs(d) * kDragSpeedFactor);
}

void CCScrollableNode::ccTouchEnded(CCTouch*, CCEvent*) {
    if (m_rotating && m_selecting) {
        return;
    }
    selectItem(m_forward ? wrapped(m_currentIndex + 1) : wrapped(m_currentIndex - 1));
}

}  // namespace extension
}  // namespace engine
