#ifndef ENGINE_CCTIMER_H
#define ENGINE_CCTIMER_H

#include "cocoa/CCObject.h"

namespace engine {

class CCScheduler;

// Repeat count of a timer that never ends.
const unsigned int kCCRepeatForever = 0xFFFFFFFF - 1;

// One timed callback of a target, run by the scheduler it belongs to.
class CCTimer : public CCObject {
public:
    CCTimer();

    bool initWithTarget(CCScheduler* pScheduler, CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds,
                        unsigned int nRepeat, float fDelay);

    float getInterval() const { return m_fInterval; }
    void setInterval(float fInterval) { m_fInterval = fInterval; }
    SEL_SCHEDULE getSelector() const { return m_pfnSelector; }

    virtual void update(float dt);

private:
    void fire();

    CCScheduler* m_pScheduler;
    CCObject* m_pTarget;
    float m_fElapsed;
    bool m_bRunForever;
    bool m_bUseDelay;
    unsigned int m_uTimesExecuted;
    unsigned int m_uRepeat;
    float m_fDelay;
    float m_fInterval;
    SEL_SCHEDULE m_pfnSelector;
    int m_nScriptHandler;
};

}  // namespace engine

#endif
