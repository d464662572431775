#include "CCBReader/CCBSetSpriteFrame.h"

#include "actions/CCActionSupport.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrame.h"

namespace engine {
namespace extension {

CCBSetSpriteFrame::~CCBSetSpriteFrame() { CC_SAFE_RELEASE(mSpriteFrame); }

CCBSetSpriteFrame* CCBSetSpriteFrame::create(CCSpriteFrame* pSpriteFrame) {
    CCBSetSpriteFrame* ret = new CCBSetSpriteFrame();
    ret->initWithSpriteFrame(pSpriteFrame);
    ret->autorelease();
    return ret;
}

bool CCBSetSpriteFrame::initWithSpriteFrame(CCSpriteFrame* pSpriteFrame) {
    assignRetained(mSpriteFrame, pSpriteFrame);
    return true;
}

CCObject* CCBSetSpriteFrame::copyWithZone(CCZone* pZone) {
    CCActionCopy<CCBSetSpriteFrame> copy(pZone);
    copy->initWithSpriteFrame(mSpriteFrame);
    CCActionInstant::copyWithZone(copy.zone());
    return copy.object();
}

void CCBSetSpriteFrame::update(float) {
    CCSprite* sprite = dynamic_cast<CCSprite*>(m_pTarget);
    if (sprite && mSpriteFrame) {
        sprite->setDisplayFrame(mSpriteFrame);
    }
}

}  // namespace extension
}  // namespace engine
