#include "sprite_nodes/CCAnimationFrame.h"

#include "cocoa/CCDictionary.h"
#include "sprite_nodes/CCSpriteFrame.h"

namespace engine {

namespace {

// Retains the new object and releases the old one, unless they are the same.
template <typename T>
void replaceRetained(T*& field, T* value) {
    if (field == value) {
        return;
    }
    CC_SAFE_RETAIN(value);
    CC_SAFE_RELEASE(field);
    field = value;
}

// An autoreleased copy, or null for null.
template <typename T>
T* autoreleasedCopy(T* object) {
    if (!object) {
        return nullptr;
    }
    CCObject* copy = object->copyWithZone(nullptr);
    copy->autorelease();
    return static_cast<T*>(copy);
}

}  // namespace

CCAnimationFrame::CCAnimationFrame() : m_pSpriteFrame(nullptr), m_fDelayUnits(0), m_pUserInfo(nullptr) {}

CCAnimationFrame::~CCAnimationFrame() {
    CC_SAFE_RELEASE(m_pSpriteFrame);
    CC_SAFE_RELEASE(m_pUserInfo);
}

CCSpriteFrame* CCAnimationFrame::getSpriteFrame() { return m_pSpriteFrame; }
void CCAnimationFrame::setSpriteFrame(CCSpriteFrame* frame) { replaceRetained(m_pSpriteFrame, frame); }
float CCAnimationFrame::getDelayUnits() { return m_fDelayUnits; }
void CCAnimationFrame::setDelayUnits(float delayUnits) { m_fDelayUnits = delayUnits; }
CCDictionary* CCAnimationFrame::getUserInfo() { return m_pUserInfo; }
void CCAnimationFrame::setUserInfo(CCDictionary* userInfo) { replaceRetained(m_pUserInfo, userInfo); }

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo) {
    setSpriteFrame(spriteFrame);
    setDelayUnits(delayUnits);
    setUserInfo(userInfo);
    return true;
}

CCObject* CCAnimationFrame::copyWithZone(CCZone*) {
    CCAnimationFrame* copy = new CCAnimationFrame();
    copy->initWithSpriteFrame(autoreleasedCopy(m_pSpriteFrame), m_fDelayUnits, autoreleasedCopy(m_pUserInfo));
    return copy;
}

}  // namespace engine
