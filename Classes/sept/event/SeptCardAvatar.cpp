#include "SeptCardAvatar.h"

#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "KnightInfo.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"

using namespace engine;

namespace {

const int kBackgroundTag = 1000;

}  // namespace

CCSprite* showSeptCardAvatar(CCMenuItem* button, CCAsynImageLoader* loader, int tag, const KnightInfo* knight) {
    const HeroCfg* hero = knight ? ConfigDataManager::getInstance()->getHeroCfg(unsigned(knight->info_id)) : nullptr;
    if (!button || !hero) {
        removeSeptCardAvatar(button, tag);
        return nullptr;
    }
    CCSprite* avatar = dynamic_cast<CCSprite*>(button->getChildByTag(tag));
    if (!avatar) {
        avatar = CCSprite::create();
        const CCSize size = button->getContentSize();
        avatar->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
        button->addChild(avatar, 0, tag);
    }
    if (!loader) return avatar;
    loader->loadImage(hero->icon_path, avatar, true, nullptr, nullptr);
    CCSprite* background = dynamic_cast<CCSprite*>(avatar->getChildByTag(kBackgroundTag));
    if (!background) {
        background = CCSprite::create();
        avatar->addChild(background, -1, kBackgroundTag);
    }
    const std::string frameName = CardAttributeUnit::getSmallCardBgByStar(hero->star);
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
        background->setDisplayFrame(frame);
    const CCSize own = background->getContentSize();
    background->setPosition(CCPoint(own.width * 0.5f, own.height * 0.5f));
    return avatar;
}

void removeSeptCardAvatar(CCMenuItem* button, int tag) {
    if (!button) return;
    if (CCNode* avatar = button->getChildByTag(tag)) avatar->removeFromParentAndCleanup(true);
}
