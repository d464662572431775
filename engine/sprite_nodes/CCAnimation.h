#ifndef ENGINE_SPRITE_NODES_CCANIMATION_H
#define ENGINE_SPRITE_NODES_CCANIMATION_H

#include "cocoa/CCObject.h"

namespace engine {

class CCArray;

// A sequence of animation frames with timing: duration = total delay units x delay per unit.
class CCAnimation : public CCObject {
public:
    CCAnimation();
    virtual ~CCAnimation();

    // The array holds CCAnimationFrame objects and must not be null.
    static CCAnimation* create(CCArray* frames, float delayPerUnit, unsigned int loops);
    bool initWithAnimationFrames(CCArray* frames, float delayPerUnit, unsigned int loops);

    virtual float getTotalDelayUnits();
    virtual float getDelayPerUnit();
    virtual void setDelayPerUnit(float delayPerUnit);
    virtual float getDuration();
    virtual CCArray* getFrames();
    virtual void setFrames(CCArray* frames);
    virtual bool getRestoreOriginalFrame();
    virtual void setRestoreOriginalFrame(bool restore);
    virtual unsigned int getLoops();
    virtual void setLoops(unsigned int loops);

    virtual CCObject* copyWithZone(CCZone* pZone) override;

private:
    float m_fTotalDelayUnits;
    float m_fDelayPerUnit;
    CCArray* m_pFrames;
    bool m_bRestoreOriginalFrame;
    unsigned int m_uLoops;
};

}  // namespace engine

#endif
