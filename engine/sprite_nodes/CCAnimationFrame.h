#ifndef ENGINE_SPRITE_NODES_CCANIMATIONFRAME_H
#define ENGINE_SPRITE_NODES_CCANIMATIONFRAME_H

#include "cocoa/CCObject.h"

namespace engine {

class CCDictionary;
class CCSpriteFrame;

// One frame of an animation: a sprite frame shown for a number of delay units.
class CCAnimationFrame : public CCObject {
public:
    CCAnimationFrame();
    virtual ~CCAnimationFrame();

    virtual CCSpriteFrame* getSpriteFrame();
    virtual void setSpriteFrame(CCSpriteFrame* frame);
    virtual float getDelayUnits();
    virtual void setDelayUnits(float delayUnits);
    virtual CCDictionary* getUserInfo();
    virtual void setUserInfo(CCDictionary* userInfo);

    bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);
    virtual CCObject* copyWithZone(CCZone* pZone) override;

private:
    CCSpriteFrame* m_pSpriteFrame;
    float m_fDelayUnits;
    CCDictionary* m_pUserInfo;
};

}  // namespace engine

#endif
