#pragma once

#include "cocoa/CCGeometry.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"

namespace engine {
class CCMenuItem;
class CCNode;
class CCTouch;
class CCEvent;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// A translucent black layer that swallows the touches under it while it is on the stage. With a
// touch target (in practice a menu) every touch is offered to the target first; then the layer
// claims it when it claims all touches or when the touch lies inside the touch rect.
class DialogLayer : public engine::CCLayerColor {
public:
    // Before the dialog stack's base priority.
    static constexpr int kTouchPriority = -129;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Leaves its parent: a dialog on the layer closes through this.
    void close();

    // Reads the layout with the layer as owner and takes the root's size; the caller adds the root.
    engine::CCNode* loadCCBI(const char* file, bool claimAll);
    engine::CCNode* loadCCBIWithAnimationManager(const char* file, bool claimAll,
                                                 engine::extension::CCBAnimationManager** animationManager);

    void setTouchTarget(engine::CCNode* target) { m_pTouchTarget = target; }
    // The button that leads back from the layer, one of its own nodes.
    void setBackButton(engine::CCMenuItem* button) { m_pBackButton = button; }
    // The Escape key of a desktop: the back button, shown and enabled, is activated as a tap
    // activates it, so the layer closes its own way. False when it has none to press.
    bool closeByKey();
    // In world coordinates.
    void setTouchRect(const engine::CCPoint& origin, const engine::CCSize& size);

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchMoved(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchCancelled(engine::CCTouch* touch, engine::CCEvent* event) override;

private:
    engine::CCTouchDelegate* target() const;

    engine::CCNode* m_pTouchTarget = nullptr;
    engine::CCMenuItem* m_pBackButton = nullptr;
    bool m_bTargetTookTouch = false;
    bool m_bClaimAll = false;
    engine::CCRect m_touchRect;
};
