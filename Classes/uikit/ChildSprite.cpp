#include "ChildSprite.h"

#include "NodeCentre.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

CCSprite* childSpriteOf(CCNode* parent, int tag, bool centred) {
    if (auto* sprite = dynamic_cast<CCSprite*>(parent->getChildByTag(tag))) return sprite;
    CCSprite* sprite = CCSprite::create();
    if (centred) sprite->setPosition(centreOf(parent));
    parent->addChild(sprite, -1, tag);
    return sprite;
}
