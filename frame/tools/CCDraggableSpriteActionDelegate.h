#pragma once

class CCDraggableSprite;

// Told about taps and drags of a draggable sprite.
class CCDraggableSpriteActionDelegate {
public:
    virtual void draggableSpriteClicked(CCDraggableSprite* sprite) = 0;
    virtual void draggableSpriteTouchBegan(CCDraggableSprite*) {}
    virtual void draggableSpriteTouchEnded(CCDraggableSprite*) {}
    virtual void draggableSpriteMoved(CCDraggableSprite*) {}

protected:
    ~CCDraggableSpriteActionDelegate() = default;
};
