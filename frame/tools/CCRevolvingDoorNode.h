#pragma once

#include "base_nodes/CCNodeRGBA.h"
#include "platform/CCAccelerometerDelegate.h"
#include "tools/CCRevolvingDoorNodeListener.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"

namespace engine {
class CCArray;

namespace extension {

// An endless, clipped strip of items that scrolls in one of four directions, wraps around its item
// list, rolls by itself at a constant speed and follows swipes.
class CCRevolvingDoorNode : public CCNodeRGBA, public CCTouchDelegate, public CCAccelerometerDelegate {
public:
    enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

    static CCRevolvingDoorNode* create();
    ~CCRevolvingDoorNode() override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    void didAccelerate(CCAcceleration*) override {}
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void visit() override;

    void setItems(CCArray* items);
    void setTouchEnabled(bool enabled);
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeed() const { return m_speed; }
    void startRolling();
    void centreEvenItems();
    void setDirection(int direction) { m_direction = direction; }
    int getDirection() const { return m_direction; }
    void setViewSize(const CCSize& size) { m_viewSize = size; }
    void setListener(CCRevolvingDoorNodeListener* listener) { m_listener = listener; }
    CCNode* getContainer() const { return m_container; }
    int getCurrentIndex() const { return m_currentIndex; }
    int getSelectedIndex() const { return m_selectedIndex; }
    bool isRolling() const { return m_rolling; }

    void layoutAround(int index, const CCPoint& offset);

private:
    int itemCount() const;
    CCNode* itemAt(int index) const;
    int wrapped(int index) const;
    // The extent of a size along the strip's axis.
    float extentOf(const CCSize& size) const;
    bool isHorizontal() const { return m_direction == kLeft || m_direction == kRight; }
    void rebuild();
    void installContainer(CCNode* container);
    void layoutSide(int step, const CCPoint& centre, const CCRect& box, const CCPoint& containerOffset);
    void moveStep(float duration, float distance);
    void moveFinished();
    void selectAt(const CCPoint& point);

    bool m_touchEnabled = true;
    bool m_accelerometerEnabled = false;
    int m_touchPriority = 0;
    CCArray* m_items = nullptr;
    CCNode* m_container = nullptr;
    CCSize m_viewSize;
    CCPoint m_origin;
    int m_currentIndex = 0;
    float m_speed = 0.0f;
    int m_direction = kLeft;
    CCPoint m_centre;
    CCSize m_itemSize;
    bool m_rolling = false;
    bool m_moving = false;
    bool m_touchMoved = false;
    int m_selectedIndex = -1;
    CCRevolvingDoorNodeListener* m_listener = nullptr;
};

}  // namespace extension
}  // namespace engine
