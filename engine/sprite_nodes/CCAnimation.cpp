#include "sprite_nodes/CCAnimation.h"

#include "cocoa/CCArray.h"
#include "sprite_nodes/CCAnimationFrame.h"

namespace engine {

CCAnimation::CCAnimation()
    : m_fTotalDelayUnits(0), m_fDelayPerUnit(0), m_pFrames(nullptr), m_bRestoreOriginalFrame(false), m_uLoops(0) {}

CCAnimation::~CCAnimation() { CC_SAFE_RELEASE(m_pFrames); }

CCAnimation* CCAnimation::create(CCArray* frames, float delayPerUnit, unsigned int loops) {
    CCAnimation* animation = new CCAnimation();
    animation->initWithAnimationFrames(frames, delayPerUnit, loops);
    animation->autorelease();
    return animation;
}

bool CCAnimation::initWithAnimationFrames(CCArray* frames, float delayPerUnit, unsigned int loops) {
    m_fDelayPerUnit = delayPerUnit;
    m_uLoops = loops;
    // A new array holding the same frame objects.
    CCArray* own = CCArray::createWithCapacity(frames->count());
    own->addObjectsFromArray(frames);
    setFrames(own);
    for (unsigned int i = 0; i < m_pFrames->count(); ++i) {
        m_fTotalDelayUnits += static_cast<CCAnimationFrame*>(m_pFrames->objectAtIndex(i))->getDelayUnits();
    }
    return true;
}

float CCAnimation::getTotalDelayUnits() { return m_fTotalDelayUnits; }
float CCAnimation::getDelayPerUnit() { return m_fDelayPerUnit; }
void CCAnimation::setDelayPerUnit(float delayPerUnit) { m_fDelayPerUnit = delayPerUnit; }
float CCAnimation::getDuration() { return m_fTotalDelayUnits * m_fDelayPerUnit; }
CCArray* CCAnimation::getFrames() { return m_pFrames; }

void CCAnimation::setFrames(CCArray* frames) {
    if (m_pFrames == frames) {
        return;
    }
    CC_SAFE_RETAIN(frames);
    CC_SAFE_RELEASE(m_pFrames);
    m_pFrames = frames;
}

bool CCAnimation::getRestoreOriginalFrame() { return m_bRestoreOriginalFrame; }
void CCAnimation::setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }
unsigned int CCAnimation::getLoops() { return m_uLoops; }
void CCAnimation::setLoops(unsigned int loops) { m_uLoops = loops; }

CCObject* CCAnimation::copyWithZone(CCZone*) {
    CCAnimation* copy = new CCAnimation();
    copy->initWithAnimationFrames(m_pFrames, m_fDelayPerUnit, m_uLoops);
    copy->setRestoreOriginalFrame(m_bRestoreOriginalFrame);
    return copy;
}

}  // namespace engine
