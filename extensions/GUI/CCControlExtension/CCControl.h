#ifndef EXTENSIONS_GUI_CCCONTROLEXTENSION_CCCONTROL_H
#define EXTENSIONS_GUI_CCCONTROLEXTENSION_CCCONTROL_H

#include "GUI/CCControlExtension/CCInvocation.h"
#include "layers_scenes_transitions_nodes/CCLayerRGBA.h"

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

namespace engine {
namespace extension {

enum {
    CCControlEventTouchDown = 1 << 0,
    CCControlEventTouchDragInside = 1 << 1,
    CCControlEventTouchDragOutside = 1 << 2,
    CCControlEventTouchDragEnter = 1 << 3,
    CCControlEventTouchDragExit = 1 << 4,
    CCControlEventTouchUpInside = 1 << 5,
    CCControlEventTouchUpOutside = 1 << 6,
    CCControlEventTouchCancel = 1 << 7,
    CCControlEventValueChanged = 1 << 8
};

const int kControlEventTotalNumber = 9;

typedef unsigned int CCControlState;

enum { CCControlStateNormal = 1 << 0, CCControlStateHighlighted = 1 << 1, CCControlStateDisabled = 1 << 2 };

// The base of touch controls: enabled, selected and highlighted flags, and targets per event.
class CCControl : public CCLayerRGBA {
public:
    CCControl();
    virtual ~CCControl();

    virtual bool init() override;
    virtual void onEnter() override;
    virtual void onExit() override;
    virtual void registerWithTouchDispatcher() override;

    virtual void setOpacityModifyRGB(bool opacityModifyRGB) override;
    virtual bool isOpacityModifyRGB() override;

    virtual CCControlState getState() { return m_eState; }
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled();
    virtual void setSelected(bool selected);
    virtual bool isSelected();
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted();
    virtual void needsLayout();

    virtual void sendActionsForControlEvents(CCControlEvent controlEvents);
    virtual void addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                     CCControlEvent controlEvents);
    virtual void removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                        CCControlEvent controlEvents);
    virtual CCPoint getTouchLocation(CCTouch* touch);
    virtual bool isTouchInside(CCTouch* touch);

    bool hasVisibleParents();

protected:
    void addTargetWithActionForControlEvent(CCObject* target, SEL_CCControlHandler action, CCControlEvent controlEvent);
    void removeTargetWithActionForControlEvent(CCObject* target, SEL_CCControlHandler action,
                                               CCControlEvent controlEvent);
    CCArray* invocationListForEvent(CCControlEvent controlEvent);

    bool m_bIsOpacityModifyRGB;
    CCControlState m_eState;
    bool m_bEnabled;
    bool m_bSelected;
    bool m_bHighlighted;
    CCDictionary* m_pDispatchTable;
};

}  // namespace extension
}  // namespace engine

#endif
