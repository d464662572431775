#include "tools/CCRevolvingDoorNode.h"

#include <algorithm>
#include <cmath>

#include "CCDirector.h"
#include "actions/CCCallFunc.h"
#include "actions/CCMoveBy.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "tools/NodeClipping.h"
#include "tools/StageTouch.h"
#include "touch_dispatcher/CCTouch.h"

namespace engine {
namespace extension {

namespace {

const float kRollStepSeconds = 0.1f;
// A swipe turns the strip only beyond this many points per move event.
const float kSwipeThreshold = 5.0f;
const float kSwipeLimit = 180.0f;
const float kSwipeFactor = 2.8f;

}  // namespace

CCRevolvingDoorNode* CCRevolvingDoorNode::create() {
    CCRevolvingDoorNode* node = new CCRevolvingDoorNode();
    return ccFinishCreate(node, node->init());
}

CCRevolvingDoorNode::~CCRevolvingDoorNode() { CC_SAFE_RELEASE(m_items); }

void CCRevolvingDoorNode::registerWithTouchDispatcher() { stagetouch::addTargeted(this, m_touchPriority); }

void CCRevolvingDoorNode::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) {
        return;
    }
    m_touchEnabled = enabled;
    if (!isRunning()) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        stagetouch::remove(this);
    }
}

void CCRevolvingDoorNode::onEnter() {
    if (m_touchEnabled) {
        registerWithTouchDispatcher();
    }
    CCNodeRGBA::onEnter();
    stagetouch::transitionFinished(this, m_accelerometerEnabled);
}

void CCRevolvingDoorNode::onEnterTransitionDidFinish() {
    stagetouch::transitionFinished(this, m_accelerometerEnabled);
    CCNodeRGBA::onEnterTransitionDidFinish();
}

void CCRevolvingDoorNode::onExit() {
    stagetouch::exit(this, m_touchEnabled, this, m_accelerometerEnabled);
    stopAllActions();
    CCNodeRGBA::onExit();
}

void CCRevolvingDoorNode::visit() {
    visitClipped(this, m_viewSize, [this] { CCNodeRGBA::visit(); });
}

int CCRevolvingDoorNode::itemCount() const { return m_items ? static_cast<int>(m_items->count()) : 0; }

CCNode* CCRevolvingDoorNode::itemAt(int index) const {
    return dynamic_cast<CCNode*>(m_items->objectAtIndex(static_cast<unsigned int>(index)));
}

int CCRevolvingDoorNode::wrapped(int index) const {
    const int count = itemCount();
    return ((index % count) + count) % count;
}

float CCRevolvingDoorNode::extentOf(const CCSize& size) const { return isHorizontal() ? size.width : size.height; }

void CCRevolvingDoorNode::setItems(CCArray* items) {
    if (!items || items->count() == 0) {
        return;
    }
    init();
    items->retain();
    CC_SAFE_RELEASE(m_items);
    m_items = items;
    rebuild();
}

void CCRevolvingDoorNode::rebuild() {
    CCNode* first = itemAt(0);
    if (!first) {
        return;
    }
    CCNode* container = CCNode::create();
    container->setContentSize(getContentSize());
    if (m_viewSize.width == 0.0f && m_viewSize.height == 0.0f) {
        m_viewSize = getContentSize();
    }
    installContainer(container);
    const float extent = extentOf(first->getContentSize());
    if (std::fabs(m_speed) <= 0.000001f && extent != 0.0f) {
        m_speed = 1.0f / extent;
    }
    layoutAround(0, CCPointZero);
}

void CCRevolvingDoorNode::installContainer(CCNode* container) {
    removeAllChildrenWithCleanup(true);
    m_container = container;
    container->setAnchorPoint(CCPointZero);
    addChild(container);
    m_origin = container->getPosition();
    setContentSize(m_viewSize);
}

void CCRevolvingDoorNode::layoutAround(int index, const CCPoint& offset) {
    if (!m_container || index < 0 || index >= itemCount()) {
        return;
    }
    CCNode* current = itemAt(index);
    if (!current) {
        return;
    }
    m_container->removeAllChildrenWithCleanup(true);
    m_container->setPosition(m_origin + offset);
    const CCRect box = m_container->boundingBox();
    m_currentIndex = index;
    m_centre = CCPoint(m_viewSize.width / 2, m_viewSize.height / 2);
    m_itemSize = current->getContentSize();
    current->setAnchorPoint(CCPoint(0.5f, 0.5f));
    current->setPosition(m_centre);
    m_container->addChild(current);
    layoutSide(-1, m_origin + offset, box, m_origin + offset);
    layoutSide(1, m_origin + offset, box, m_origin + offset);
}

// Places the items before (step -1) or after (step 1) the current one, edge to edge, going away
// from it. Edges are measured in the parent's space, against the container's bounding box.
void CCRevolvingDoorNode::layoutSide(int step, const CCPoint& centreShift, const CCRect& box,
                                     const CCPoint& containerOffset) {
    const bool horizontal = isHorizontal();
    // Previous items go left or up, next ones right or down.
    const float sign = horizontal ? static_cast<float>(step) : static_cast<float>(-step);
    const bool incoming = (m_direction == kLeft || m_direction == kUp) ? step == 1 : step == -1;
    const int count = itemCount();
    const int quota = incoming ? count / 2 + 1 : count / 2;
    const float marginShare = incoming ? 1.5f : 0.5f;
    const float centre = horizontal ? (centreShift + m_centre).x : (centreShift + m_centre).y;
    const float boxLow = horizontal ? box.getMinX() : box.getMinY();
    const float boxHigh = horizontal ? box.getMaxX() : box.getMaxY();
    float edge = centre + sign * extentOf(m_itemSize) / 2;
    int index = m_currentIndex;
    for (int placed = 0; placed < quota; ++placed) {
        index = wrapped(index + step);
        CCNode* item = itemAt(index);
        if (!item || item->getParent()) {
            break;
        }
        const float extent = extentOf(item->getContentSize());
        const float margin = marginShare * extent;
        if ((sign > 0 && edge > boxHigh + margin) || (sign < 0 && edge < boxLow - margin)) {
            break;
        }
        const float itemCentre = edge + sign * extent / 2;
        item->setAnchorPoint(CCPoint(0.5f, 0.5f));
        item->setPosition(horizontal ? CCPoint(itemCentre - containerOffset.x, m_centre.y)
                                     : CCPoint(m_centre.x, itemCentre - containerOffset.y));
        m_container->addChild(item);
        edge += sign * extent;
    }
}

void CCRevolvingDoorNode::startRolling() {
    if (!m_container || itemCount() == 0) {
        return;
    }
    m_rolling = true;
    moveStep(kRollStepSeconds, kRollStepSeconds / m_speed);
}

void CCRevolvingDoorNode::centreEvenItems() {
    if (!m_container) {
        return;
    }
    const unsigned int children = m_container->getChildrenCount();
    if (children != 0 && children % 2 == 0) {
        m_container->setPositionX(m_container->getPositionX() + m_itemSize.width / 2);
    }
}

void CCRevolvingDoorNode::moveStep(float duration, float distance) {
    if (!m_container || itemCount() == 0) {
        return;
    }
    CCPoint displacement;
    switch (m_direction) {
        case kLeft:
            displacement = CCPoint(-distance, 0.0f);
            break;
        case kRight:
            displacement = CCPoint(distance, 0.0f);
            break;
        case kUp:
            displacement = CCPoint(0.0f, distance);
            break;
        default:
            displacement = CCPoint(0.0f, -distance);
            break;
    }
    m_container->stopAllActions();
    m_container->runAction(
        CCSequence::create(CCMoveBy::create(duration, displacement),
                           CCCallFunc::create(this, callfunc_selector(CCRevolvingDoorNode::moveFinished)), nullptr));
    m_moving = true;
}

void CCRevolvingDoorNode::moveFinished() {
    m_moving = false;
    const int count = itemCount();
    const bool forward = m_direction == kLeft || m_direction == kUp;
    const int neighbour = forward ? (m_currentIndex + 1) % count : (m_currentIndex + count - 1) % count;
    const CCPoint position = m_container->getPosition();
    const float halfWidth = m_itemSize.width / 2;
    const float halfHeight = m_itemSize.height / 2;
    if (m_direction == kLeft && position.x < m_origin.x - halfWidth) {
        layoutAround(neighbour, CCPoint(position.x - m_origin.x + m_itemSize.width, 0.0f));
    } else if (m_direction == kRight && position.x > m_origin.x + halfWidth) {
        layoutAround(neighbour, CCPoint(position.x - m_origin.x - m_itemSize.width, 0.0f));
    } else if (m_direction == kUp && position.y > m_origin.y + halfHeight) {
        layoutAround(neighbour, CCPoint(0.0f, position.y - m_origin.y - m_itemSize.height));
    } else if (m_direction == kDown && position.y < m_origin.y - halfHeight) {
        layoutAround(neighbour, CCPoint(0.0f, position.y - m_origin.y + m_itemSize.height));
    }
    if (m_rolling) {
        moveStep(kRollStepSeconds, kRollStepSeconds / m_speed);
    }
}

bool CCRevolvingDoorNode::ccTouchBegan(CCTouch* touch, CCEvent*) {
    m_touchMoved = false;
    CCNode* parent = getParent();
    return parent && boundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

void CCRevolvingDoorNode::ccTouchMoved(CCTouch* touch, CCEvent*) {
    m_rolling = false;
    CCNode* parent = getParent();
    if (m_moving || !isVisible() || !parent) {
        return;
    }
    const CCPoint delta =
        parent->convertToNodeSpace(touch->getLocation()) - parent->convertToNodeSpace(touch->getPreviousLocation());
    const bool horizontal = isHorizontal();
    float component = horizontal ? delta.x : delta.y;
    if (component > kSwipeThreshold) {
        m_direction = horizontal ? kRight : kUp;
    } else if (component < -kSwipeThreshold) {
        m_direction = horizontal ? kLeft : kDown;
    } else {
        return;
    }
    component = std::max(-kSwipeLimit, std::min(component, kSwipeLimit));
    moveStep(CCDirector::sharedDirector()->getDeltaTime(), std::fabs(component) * kSwipeFactor);
    m_touchMoved = true;
}

void CCRevolvingDoorNode::ccTouchEnded(CCTouch* touch, CCEvent*) {
    m_rolling = false;
    CCNode* parent = getParent();
    if (m_listener && !m_touchMoved && parent && m_container) {
        const CCPoint location = parent->convertToNodeSpace(touch->getLocation());
        if (boundingBox().containsPoint(location)) {
            selectAt(convertToNodeSpace(touch->getLocation()) - (m_container->getPosition() - m_origin));
        }
    }
    m_touchMoved = false;
}

void CCRevolvingDoorNode::selectAt(const CCPoint& point) {
    const int previous = m_selectedIndex;
    for (int i = 0; i < itemCount(); ++i) {
        CCNode* item = itemAt(i);
        if (!item || !item->getParent() || !item->boundingBox().containsPoint(point)) {
            continue;
        }
        if (i == previous) {
            return;
        }
        m_selectedIndex = i;
        m_listener->onItemSelected(i, item);
    }
    if (previous >= 0 && previous < itemCount()) {
        m_listener->onPreviousItemReleased(previous, itemAt(previous));
    }
}

void CCRevolvingDoorNode::ccTouchCancelled(CCTouch*, CCEvent*) {
    m_rolling = false;
    m_touchMoved = false;
}

}  // namespace extension
}  // namespace engine
