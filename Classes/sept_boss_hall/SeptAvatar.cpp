#include "SeptAvatar.h"

#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"

using namespace engine;

namespace {

const int kIconTag = 100;
const int kBackgroundTag = 200;

// The child of that tag, or a new empty sprite added behind the parent's own picture.
CCSprite* childSprite(CCNode* parent, int tag, const CCPoint& position) {
    if (CCSprite* found = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return found;
    CCSprite* sprite = CCSprite::create();
    sprite->setPosition(position);
    parent->addChild(sprite, -1, tag);
    return sprite;
}

}  // namespace

void showSeptAvatar(CCSprite* holder, CCAsynImageLoader* loader, const std::string& backgroundFrame,
                    const std::string& iconPath) {
    if (!holder) return;
    const CCSize size = holder->getContentSize();
    CCSprite* icon = childSprite(holder, kIconTag, CCPoint(size.width * 0.5f, size.height * 0.5f));
    if (!loader) return;
    CCSprite* background = childSprite(icon, kBackgroundTag, CCPoint(0, 0));
    if (iconPath.empty()) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(backgroundFrame.c_str()))
        background->setDisplayFrame(frame);
    const CCSize own = background->getContentSize();
    background->setPosition(CCPoint(own.width * 0.5f, own.height * 0.5f));
    loader->loadImage(iconPath, icon, true, nullptr, nullptr);
}

void showSeptHeroAvatar(CCSprite* holder, CCAsynImageLoader* loader, int knightInfoId) {
    const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(unsigned(knightInfoId));
    if (!hero) {
        showSeptAvatar(holder, loader, "", "");
        return;
    }
    showSeptAvatar(holder, loader, CardAttributeUnit::getSmallCardBgByStar(hero->star), hero->icon_path);
}
