#ifndef ENGINE_MENU_NODES_CCMENU_H
#define ENGINE_MENU_NODES_CCMENU_H

#include <cstdarg>

#include "layers_scenes_transitions_nodes/CCLayerRGBA.h"

namespace engine {

class CCMenuItem;

typedef enum {
    kCCMenuStateWaiting = 0,
    kCCMenuStateTrackingTouch = 1,
} tCCMenuState;

enum {
    kCCMenuHandlerPriority = -128,
};

// A full-screen layer that tracks one touch over its items and activates the one it ends on.
class CCMenu : public CCLayerRGBA {
public:
    CCMenu();

    static CCMenu* create();
    static CCMenu* create(CCMenuItem* item, ...);
    static CCMenu* createWithArray(CCArray* items);
    static CCMenu* createWithItems(CCMenuItem* firstItem, va_list args);

    virtual bool init() override;
    bool initWithArray(CCArray* items);

    virtual void removeChild(CCNode* child, bool cleanup) override;
    virtual void onExit() override;

    virtual bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    virtual void registerWithTouchDispatcher() override;

    virtual void setOpacityModifyRGB(bool value) override;
    virtual bool isOpacityModifyRGB() override;
    virtual bool isEnabled() { return m_bEnabled; }
    virtual void setEnabled(bool enabled) { m_bEnabled = enabled; }

    using CCLayerRGBA::removeChild;

protected:
    CCMenuItem* itemForTouch(CCTouch* touch);

    bool m_bEnabled;
    tCCMenuState m_eState;
    CCMenuItem* m_pSelectedItem;
};

}  // namespace engine

#endif
