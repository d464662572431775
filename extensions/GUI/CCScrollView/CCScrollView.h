#ifndef EXTENSIONS_GUI_CCSCROLLVIEW_CCSCROLLVIEW_H
#define EXTENSIONS_GUI_CCSCROLLVIEW_CCSCROLLVIEW_H

#include "layers_scenes_transitions_nodes/CCLayer.h"

namespace engine {
class CCArray;
}

namespace engine {
namespace extension {

enum CCScrollViewDirection {
    kCCScrollViewDirectionNone = -1,
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical,
    kCCScrollViewDirectionBoth
};

class CCScrollView;

// Told after the scroll view moved or zoomed its container.
class CCScrollViewDelegate {
public:
    virtual ~CCScrollViewDelegate() {}
    virtual void scrollViewDidScroll(CCScrollView* view) = 0;
    virtual void scrollViewDidZoom(CCScrollView* view) = 0;
};

// A window onto a larger container node: drag, fling, bounce and pinch-zoom, clipped to the view.
class CCScrollView : public CCLayer {
public:
    CCScrollView();
    virtual ~CCScrollView();

    static CCScrollView* create();
    static CCScrollView* create(CCSize size, CCNode* container = nullptr);

    virtual bool init() override;
    bool initWithViewSize(CCSize size, CCNode* container = nullptr);

    void setContentOffset(CCPoint offset, bool animated = false);
    CCPoint getContentOffset();
    void setContentOffsetInDuration(CCPoint offset, float dt);
    void setZoomScale(float s);
    float getZoomScale();
    CCPoint minContainerOffset();
    CCPoint maxContainerOffset();
    CCRect getViewRectInWorld();
    void updateInset();

    CCNode* getContainer();
    void setContainer(CCNode* container);
    CCSize getViewSize() const { return m_tViewSize; }
    void setViewSize(CCSize size);

    CCScrollViewDelegate* getDelegate() { return m_pDelegate; }
    void setDelegate(CCScrollViewDelegate* delegate) { m_pDelegate = delegate; }
    bool isBounceable() { return m_bBounceable; }
    void setBounceable(bool bounceable) { m_bBounceable = bounceable; }
    bool isClippingToBounds() { return m_bClippingToBounds; }
    void setClippingToBounds(bool clipping) { m_bClippingToBounds = clipping; }
    CCScrollViewDirection getDirection() { return m_eDirection; }
    virtual void setDirection(CCScrollViewDirection direction);
    bool isDragging() { return m_bDragging; }
    bool isTouchMoved() { return m_bTouchMoved; }

    // The mouse wheel: each notch (positive: up, or to the right) moves the content kWheelStep
    // points the way the view scrolls (a vertical view by the wheel's up and down, a horizontal
    // one by either), held within the content. False when the view cannot move that way.
    bool scrollByWheel(float notchesX, float notchesY);
    // The front-most visible, running scroll view in the tree whose view holds the point (world
    // space); null when there is none.
    static CCScrollView* scrollViewAt(CCNode* root, const CCPoint& worldPoint);
    static constexpr float kWheelStep = 60.0f;

    virtual void setContentSize(const CCSize& size) override;
    virtual const CCSize& getContentSize() const override;

    using CCLayer::addChild;
    virtual void addChild(CCNode* child) override;
    virtual void addChild(CCNode* child, int zOrder) override;
    virtual void addChild(CCNode* child, int zOrder, int tag) override;

    virtual void visit() override;

    virtual bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    virtual void registerWithTouchDispatcher() override;
    virtual void setTouchEnabled(bool enabled) override;

protected:
    void moveContainerIntoBounds(bool animated);
    void decelerationStep(float dt);
    void stopDeceleration();
    void onScrollAnimationStep(float dt);
    void onScrollAnimationFinished(CCNode* node);
    void beginClipping();
    void endClipping();
    void dragBy(CCTouch* touch);
    void pinch();
    void releaseTouch(CCTouch* touch);
    CCPoint touchInContainer(unsigned int index);
    CCPoint touchInView(unsigned int index);

    CCScrollViewDelegate* m_pDelegate;
    CCScrollViewDirection m_eDirection;
    bool m_bDragging;
    CCNode* m_pContainer;
    bool m_bTouchMoved;
    CCPoint m_fMaxInset;
    CCPoint m_fMinInset;
    bool m_bBounceable;
    bool m_bClippingToBounds;
    CCPoint m_tScrollDistance;
    CCPoint m_tTouchPoint;
    float m_fTouchLength;
    CCArray* m_pTouches;
    CCSize m_tViewSize;
    float m_fMinScale;
    float m_fMaxScale;
    CCRect m_tParentScissorRect;
    bool m_bScissorRestored;
};

}  // namespace extension
}  // namespace engine

#endif
