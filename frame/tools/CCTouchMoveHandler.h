#pragma once

#include <vector>

#include "actions/CCActionInterval.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCGeometry.h"
#include "platform/CCAccelerometerDelegate.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"

namespace engine {
class CCNode;
}

// Scroll-view style dragging for any node: the finger drags the content, which glides on after the
// finger lifts, may overshoot its bounds by a margin and slides back into them. The node class mixes
// it in next to its engine base and applies the movement in onTouchMove.
class CCTouchMoveHandler : public engine::CCTouchDelegate, public engine::CCAccelerometerDelegate {
public:
    enum { kRepositionActionTag = 101019 };

    // Drives the gliding once per frame.
    class CCTouchMoveTimerDelegate : public engine::CCObject {
    public:
        explicit CCTouchMoveTimerDelegate(CCTouchMoveHandler* handler) : m_handler(handler) {}
        virtual void step(float dt);

    private:
        CCTouchMoveHandler* m_handler;
    };

    // Moves the logical position by a delta over a duration; moves made meanwhile by others stay.
    class CCTouchMoveRepositionByAction : public engine::CCActionInterval {
    public:
        static CCTouchMoveRepositionByAction* create(float duration, const engine::CCPoint& delta,
                                                     CCTouchMoveHandler* handler);
        ~CCTouchMoveRepositionByAction() override;

        engine::CCObject* copyWithZone(engine::CCZone* zone) override;
        void update(float t) override;
        void startWithTarget(engine::CCNode* target) override;
        void stop() override;
        engine::CCActionInterval* reverse() override;

        CCTouchMoveHandler* getHandler() const { return m_handler; }
        // The handler is no longer moved nor told when the move ends.
        void detachHandler() { m_handler = nullptr; }

    protected:
        void initWithHandler(float duration, const engine::CCPoint& delta, CCTouchMoveHandler* handler);
        void attachHandler(CCTouchMoveHandler* handler);

        engine::CCPoint m_delta;
        engine::CCPoint m_startPosition;
        engine::CCPoint m_previousPosition;
        CCTouchMoveHandler* m_handler = nullptr;
    };

    // Moves the logical position to an end position over a duration.
    class CCTouchMoveRepositionToAction : public CCTouchMoveRepositionByAction {
    public:
        static CCTouchMoveRepositionToAction* create(float duration, const engine::CCPoint& position,
                                                     CCTouchMoveHandler* handler);

        engine::CCObject* copyWithZone(engine::CCZone* zone) override;
        void startWithTarget(engine::CCNode* target) override;

    private:
        engine::CCPoint m_endPosition;
    };

    CCTouchMoveHandler();
    ~CCTouchMoveHandler() override;

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;

    virtual void onTouchMove(const engine::CCPoint&, const engine::CCPoint&) {}
    virtual void onTouchClick() {}
    virtual void onTouchStart() {}
    virtual engine::CCPoint getMovePosition() = 0;
    virtual engine::CCNode* getMoveNode() = 0;
    virtual engine::CCNode* getTouchSpaceNode() = 0;
    void didAccelerate(engine::CCAcceleration*) override {}
    virtual void registerWithTouchDispatcher();
    virtual engine::CCRect getTouchRect();
    virtual engine::CCRect getMovableRect();
    virtual engine::CCPoint minPosition();
    virtual engine::CCPoint maxPosition();
    virtual void setDirection(int direction) { m_direction = direction; }
    virtual void onTouchMoveEnter();
    virtual void onTouchMoveExit();
    virtual void onTouchMoveEnterTransitionDidFinish();
    virtual void onRelocated() {}

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    int getDirection() const { return m_direction; }
    void setAccelerometerEnabled(bool enabled) { m_accelerometerEnabled = enabled; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    void setClampToInsets(bool clamp) { m_clampToInsets = clamp; }
    void setKeepTouchInside(bool keep) { m_keepTouchInside = keep; }
    void setInertiaEnabled(bool enabled) { m_inertiaEnabled = enabled; }
    void setDecelerationRate(float rate) { m_decelerationRate = rate; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    bool isDragging() const { return m_dragging; }
    bool isDecelerating() const { return m_decelerating; }
    bool isRepositioning() const { return m_repositioning; }
    bool isRelocating() const { return m_relocating; }
    const engine::CCPoint& getLogicalPosition() const { return m_position; }
    const engine::CCPoint& getMinInset() const { return m_minInset; }
    const engine::CCPoint& getMaxInset() const { return m_maxInset; }

    void setMovePosition(const engine::CCPoint& position, bool animated);
    void setMovePositionInDuration(const engine::CCPoint& position, float seconds);
    void relocate(bool animated);
    void updateInset();
    void deaccelerate();

protected:
    // The node that mixes the handler in.
    engine::CCNode* handlerNode();

private:
    friend class CCTouchMoveRepositionByAction;

    bool isTouchInside(const engine::CCPoint& worldPoint);
    bool passedThreshold(const engine::CCPoint& delta) const;
    engine::CCPoint clamped(const engine::CCPoint& position);
    void stopGliding();
    void repositionEnded(CCTouchMoveRepositionByAction* action);
    void detachRepositionActions();

    bool m_touchEnabled = true;
    bool m_accelerometerEnabled = false;
    int m_touchPriority = 0;
    int m_direction = 2;
    bool m_dragging = false;
    bool m_touchMoved = false;
    engine::CCPoint m_maxInset;
    engine::CCPoint m_minInset;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    bool m_clampToInsets = true;
    engine::CCPoint m_scrollDistance;
    engine::CCPoint m_touchPoint;
    engine::CCArray* m_touches;
    engine::CCSize m_touchSize;
    bool m_keepTouchInside = false;
    CCTouchMoveTimerDelegate* m_timerDelegate = nullptr;
    engine::CCPoint m_position;
    bool m_decelerating = false;
    bool m_repositioning = false;
    bool m_relocating = false;
    bool m_inertiaEnabled = true;
    float m_decelerationRate = 0.9f;
    // The reposition actions that call back into this handler.
    std::vector<CCTouchMoveRepositionByAction*> m_repositionActions;
};
