#ifndef ENGINE_MENU_NODES_CCMENUITEMIMAGE_H
#define ENGINE_MENU_NODES_CCMENUITEMIMAGE_H

#include "menu_nodes/CCMenuItemSprite.h"

namespace engine {

class CCSpriteFrame;

// A sprite item whose images are made from files or sprite frames.
class CCMenuItemImage : public CCMenuItemSprite {
public:
    static CCMenuItemImage* create();
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, const char* disabledImage,
                                   CCObject* listener, SEL_MenuHandler selector);

    virtual bool init() override;
    bool initWithNormalImage(const char* normalImage, const char* selectedImage, const char* disabledImage,
                             CCObject* listener, SEL_MenuHandler selector);

    void setNormalSpriteFrame(CCSpriteFrame* frame);
    void setSelectedSpriteFrame(CCSpriteFrame* frame);
    void setDisabledSpriteFrame(CCSpriteFrame* frame);
};

}  // namespace engine

#endif
