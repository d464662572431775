#include "tools/CCDraggableSprite.h"

using namespace engine;

CCDraggableSprite* CCDraggableSprite::create() {
    CCDraggableSprite* sprite = new CCDraggableSprite();
    return ccFinishCreate(sprite, sprite->init());
}

void CCDraggableSprite::onTouchMove(const CCPoint&, const CCPoint& delta) {
    setPosition(getPosition() + delta);
    if (m_actionDelegate) {
        m_actionDelegate->draggableSpriteMoved(this);
    }
}

void CCDraggableSprite::onTouchClick() {
    if (m_actionDelegate) {
        m_actionDelegate->draggableSpriteClicked(this);
    }
}

void CCDraggableSprite::onTouchStart() {
    if (m_actionDelegate) {
        m_actionDelegate->draggableSpriteTouchBegan(this);
    }
}

void CCDraggableSprite::onEnter() {
    CCSprite::onEnter();
    onTouchMoveEnter();
}

void CCDraggableSprite::onExit() {
    onTouchMoveExit();
    CCSprite::onExit();
}

void CCDraggableSprite::onEnterTransitionDidFinish() {
    onTouchMoveEnterTransitionDidFinish();
    CCSprite::onEnterTransitionDidFinish();
}
