#ifndef ENGINE_MENU_NODES_CCMENUITEMLABEL_H
#define ENGINE_MENU_NODES_CCMENUITEMLABEL_H

#include "menu_nodes/CCMenuItem.h"

namespace engine {

// Tag of the zoom a label item runs while pressed: 0xC0C05002 kept in a signed tag.
const int kZoomActionTag = int(0xC0C05002u);

// An item showing a label that zooms while pressed and greys out while disabled.
class CCMenuItemLabel : public CCMenuItem {
public:
    CCMenuItemLabel();

    static CCMenuItemLabel* create(CCNode* label, CCObject* listener, SEL_MenuHandler selector);
    bool initWithLabel(CCNode* label, CCObject* listener, SEL_MenuHandler selector);

    virtual const ccColor3B& getDisabledColor() { return m_tDisabledColor; }
    virtual void setDisabledColor(const ccColor3B& color) { m_tDisabledColor = color; }
    virtual CCNode* getLabel() { return m_pLabel; }
    virtual void setLabel(CCNode* label);

    virtual void activate() override;
    virtual void selected() override;
    virtual void unselected() override;
    virtual void setEnabled(bool enabled) override;

private:
    ccColor3B m_tDisabledColor;
    CCNode* m_pLabel;
    ccColor3B m_tColorBackup;
    float m_fOriginalScale;
};

}  // namespace engine

#endif
