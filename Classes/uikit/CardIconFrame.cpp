#include "CardIconFrame.h"

#include "CardAttributeUnit.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"

using namespace engine;

namespace {

const int kStarFrameTag = 1000;

}  // namespace

void showCardIcon(CCSprite* icon, int star, const std::string& picture, CCAsynImageLoader* loader) {
    if (!icon) return;
    CCSprite* background = dynamic_cast<CCSprite*>(icon->getChildByTag(kStarFrameTag));
    if (!background) {
        background = CCSprite::create();
        icon->addChild(background, -1, kStarFrameTag);
    }
    const std::string frameName = CardAttributeUnit::getSmallCardBgByStar(star);
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
        background->setDisplayFrame(frame);
    const CCSize size = background->getContentSize();
    background->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
    // The frame stands at the picture's centre only once the picture has given the icon its size:
    // until then the icon and its frame are hidden, so a row sliding in shows no frame beside it.
    if (loader) loader->loadImage(picture, icon, true, nullptr, nullptr);
}

void fitCardFrame(CCSprite* frame, const CCSize& card) {
    if (!frame) return;
    const CCSize drawn = frame->getContentSize();
    if (drawn.width <= 0 || drawn.height <= 0) return;
    frame->setScaleX(card.width / drawn.width);
    frame->setScaleY(card.height / drawn.height);
}
