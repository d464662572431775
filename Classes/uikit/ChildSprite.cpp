#include "ChildSprite.h"

#include "sprite_nodes/CCSprite.h"

using namespace engine;

CCSprite* childSpriteOf(CCNode* parent, int tag, bool centred) {
    if (auto* sprite = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return sprite;
    CCSprite* sprite = CCSprite::create();
    if (centred) {
        const CCSize size = parent->getContentSize();
        sprite->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    parent->addChild(sprite, -1, tag);
    return sprite;
}
