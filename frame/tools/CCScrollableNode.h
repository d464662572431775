#pragma once

#include "base_nodes/CCNodeRGBA.h"
#include "platform/CCAccelerometerDelegate.h"
#include "tools/CCActionElliptical.h"
#include "tools/CCScrollableNodeListener.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"

namespace engine {
class CCArray;

namespace extension {

// A carousel: a few of its items on the front half of an ellipse (the front one largest), turned by
// drags, settling on the next item when the finger lifts.
class CCScrollableNode : public CCNodeRGBA, public CCTouchDelegate, public CCAccelerometerDelegate {
public:
    enum { kEllipticalTag = 1 };

    static CCScrollableNode* create();
    ~CCScrollableNode() override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch*, CCEvent*) override {}
    void didAccelerate(CCAcceleration*) override {}
    virtual void registerWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void visit() override;

    void selectItem(int index);
    void layoutAround(int index, float angleOffset, bool clockwise);
    void startRotation(float duration, bool clockwise, bool selecting, float speed);
    void stopRotation();

    // The owner's settings.
    void setItems(CCArray* items);
    void setContainer(CCNode* container);
    CCNode* getContainer() const { return m_container; }
    void setViewSize(const CCSize& size) { m_viewSize = size; }
    void setContainerPosition(const CCPoint& position) { m_containerPosition = position; }
    void setReferencePoints(const CCPoint& p0, const CCPoint& p1, const CCPoint& p2, const CCPoint& p3);
    void setScales(float front, float side);
    void setVisibleCount(int count, int centreSlot);
    void setFrontAngle(float angle) { m_frontAngle = angle; }
    void setVertical(bool vertical) { m_vertical = vertical; }
    void setListener(CCScrollableNodeListener* listener) { m_listener = listener; }
    int getCurrentIndex() const { return m_currentIndex; }
    bool isRotating() const { return m_rotating; }
    bool isSelecting() const { return m_selecting; }
    float getAngleStep() const { return m_angleStep; }

private:
    int itemCount() const;
    CCNode* itemAt(int index) const;
    int wrapped(int index) const;
    static CCActionElliptical* ellipticalOf(CCNode* node);
    void passing(CCActionElliptical* action, float angle);
    void turnFinished(CCObject* carousel);
    void settle(float dt);

    bool m_touchEnabled = true;
    bool m_accelerometerEnabled = false;
    int m_touchPriority = 0;
    CCArray* m_items = nullptr;
    CCNode* m_container = nullptr;
    CCSize m_viewSize;
    CCPoint m_containerPosition;
    float m_sideScale = 0.35f;
    float m_frontScale = 1.0f;
    int m_visibleCount = 3;
    int m_centreSlot = 0;
    CCPoint m_p0, m_p1, m_p2, m_p3;
    float m_angleStep = 0.25f;
    float m_frontAngle = 0.75f;
    CCEllipseConfig m_ellipse{};
    bool m_selecting = false;
    float m_selectionSpeed = 0.15625f;
    int m_currentIndex = 0;
    int m_targetIndex = 0;
    bool m_forward = true;
    bool m_rotating = false;
    bool m_vertical = false;
    CCScrollableNodeListener* m_listener = nullptr;
};

}  // namespace extension
}  // namespace engine
