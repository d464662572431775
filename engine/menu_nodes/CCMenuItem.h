#ifndef ENGINE_MENU_NODES_CCMENUITEM_H
#define ENGINE_MENU_NODES_CCMENUITEM_H

#include "base_nodes/CCNodeRGBA.h"

namespace engine {

typedef void (CCObject::*SEL_MenuHandler)(CCObject*);
#define menu_selector(_SELECTOR) static_cast<engine::SEL_MenuHandler>(&_SELECTOR)

// Posted on every activation of an enabled item, before its call-back runs.
extern const char* const kCCMenuItemClickedNotification;

// A touchable child of a menu that calls its listener when activated.
class CCMenuItem : public CCNodeRGBA {
public:
    CCMenuItem();
    virtual ~CCMenuItem();

    virtual void setOpacityModifyRGB(bool value) override;
    virtual bool isOpacityModifyRGB() override;
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void registerScriptTapHandler(int handler);
    virtual void unregisterScriptTapHandler();
    virtual bool isEnabled();
    virtual void setEnabled(bool enabled);
    virtual bool isSelected();

    void setTarget(CCObject* listener, SEL_MenuHandler selector);
    // Whether activating the item calls this selector on this listener.
    bool callsSelector(const CCObject* listener, SEL_MenuHandler selector) const {
        return m_pListener == listener && m_pfnSelector == selector;
    }
    CCRect rect();
    int getScriptTapHandler() const { return m_nScriptTapHandler; }

protected:
    bool m_bSelected;
    bool m_bEnabled;
    CCObject* m_pListener;
    SEL_MenuHandler m_pfnSelector;
    int m_nScriptTapHandler;
};

}  // namespace engine

#endif
