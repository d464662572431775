#include "menu_nodes/CCMenuItemImage.h"

#include "sprite_nodes/CCSprite.h"

namespace engine {

namespace {

CCNode* spriteForFile(const char* fileName) { return fileName ? CCSprite::create(fileName) : nullptr; }

}  // namespace

CCMenuItemImage* CCMenuItemImage::create() {
    CCMenuItemImage* item = new CCMenuItemImage();
    item->init();
    item->autorelease();
    return item;
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage) {
    return create(normalImage, selectedImage, nullptr, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage, const char* disabledImage,
                                         CCObject* listener, SEL_MenuHandler selector) {
    CCMenuItemImage* item = new CCMenuItemImage();
    item->initWithNormalImage(normalImage, selectedImage, disabledImage, listener, selector);
    item->autorelease();
    return item;
}

bool CCMenuItemImage::init() { return initWithNormalImage(nullptr, nullptr, nullptr, nullptr, nullptr); }

bool CCMenuItemImage::initWithNormalImage(const char* normalImage, const char* selectedImage, const char* disabledImage,
                                          CCObject* listener, SEL_MenuHandler selector) {
    return initWithNormalSprite(spriteForFile(normalImage), spriteForFile(selectedImage), spriteForFile(disabledImage),
                                listener, selector);
}

void CCMenuItemImage::setNormalSpriteFrame(CCSpriteFrame* frame) {
    setNormalImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setSelectedSpriteFrame(CCSpriteFrame* frame) {
    setSelectedImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setDisabledSpriteFrame(CCSpriteFrame* frame) {
    setDisabledImage(CCSprite::createWithSpriteFrame(frame));
}

}  // namespace engine
