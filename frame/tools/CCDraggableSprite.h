#pragma once

#include "sprite_nodes/CCSprite.h"
#include "tools/CCDraggableSpriteActionDelegate.h"
#include "tools/CCTouchMoveHandler.h"

// A sprite the player drags around the screen.
class CCDraggableSprite : public engine::CCSprite, public CCTouchMoveHandler {
public:
    static CCDraggableSprite* create();

    void setActionDelegate(CCDraggableSpriteActionDelegate* delegate) { m_actionDelegate = delegate; }

    void onTouchMove(const engine::CCPoint& position, const engine::CCPoint& delta) override;
    void onTouchClick() override;
    void onTouchStart() override;
    engine::CCPoint getMovePosition() override { return getPosition(); }
    engine::CCNode* getMoveNode() override { return this; }
    engine::CCNode* getTouchSpaceNode() override { return getParent(); }

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;

private:
    CCDraggableSpriteActionDelegate* m_actionDelegate = nullptr;
};
