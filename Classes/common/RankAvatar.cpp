#include "RankAvatar.h"

#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "NodeCentre.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"

#include <string>

using namespace engine;

namespace {

CCSprite* childSprite(CCNode* holder, int tag) {
    if (CCSprite* child = dynamic_cast<CCSprite*>(holder->getChildByTag(tag))) return child;
    CCSprite* child = CCSprite::create();
    holder->addChild(child, -1, tag);
    return child;
}

}  // namespace

namespace RankAvatar {

void show(CCSprite* frame, CCAsynImageLoader* loader, int heroId) { show(frame, loader, heroId, kFallbackHeroId); }

void show(CCSprite* frame, CCAsynImageLoader* loader, int heroId, int fallbackHeroId) {
    if (!frame) return;
    CCSprite* picture = dynamic_cast<CCSprite*>(frame->getChildByTag(kPictureTag));
    if (!picture) {
        picture = childSprite(frame, kPictureTag);
        picture->setPosition(centreOf(frame));
    }
    if (!loader) return;
    CCSprite* starFrame = childSprite(picture, kStarFrameTag);
    ConfigDataManager* config = ConfigDataManager::getInstance();
    const HeroCfg* hero = config->getHeroCfg(unsigned(heroId));
    if (!hero && fallbackHeroId != kNoFallback) hero = config->getHeroCfg(unsigned(fallbackHeroId));
    if (!hero) return;
    const std::string name = CardAttributeUnit::getSmallCardBgByStar(hero->star);
    if (CCSpriteFrame* star = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name.c_str()))
        starFrame->setDisplayFrame(star);
    starFrame->setPosition(centreOf(starFrame));
    loader->loadImage(hero->icon_path, picture, true, nullptr, nullptr);
}

void showBadge(CCSprite* badge, CCAsynImageLoader* loader, int rank) {
    if (!badge || !loader) return;
    loader->loadImage("mainresource/arena_rank/" + std::to_string(rank) + ".png", badge, true, nullptr, nullptr);
}

}  // namespace RankAvatar
