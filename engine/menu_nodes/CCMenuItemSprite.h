#ifndef ENGINE_MENU_NODES_CCMENUITEMSPRITE_H
#define ENGINE_MENU_NODES_CCMENUITEMSPRITE_H

#include "menu_nodes/CCMenuItem.h"

namespace engine {

// An item showing one of three image nodes: normal, selected (while pressed) and disabled.
class CCMenuItemSprite : public CCMenuItem {
public:
    CCMenuItemSprite();

    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                    CCObject* listener, SEL_MenuHandler selector);
    bool initWithNormalSprite(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite, CCObject* listener,
                              SEL_MenuHandler selector);

    virtual CCNode* getNormalImage() { return m_pNormalImage; }
    virtual void setNormalImage(CCNode* image);
    virtual CCNode* getSelectedImage() { return m_pSelectedImage; }
    virtual void setSelectedImage(CCNode* image);
    virtual CCNode* getDisabledImage() { return m_pDisabledImage; }
    virtual void setDisabledImage(CCNode* image);
    virtual void updateImagesVisibility();

    virtual void selected() override;
    virtual void unselected() override;
    virtual void setEnabled(bool enabled) override;

private:
    // Puts the new image in a role's place: added with the role's tag, the old one removed.
    void replaceImage(CCNode*& role, CCNode* image, int tag);

    CCNode* m_pNormalImage;
    CCNode* m_pSelectedImage;
    CCNode* m_pDisabledImage;
};

}  // namespace engine

#endif
