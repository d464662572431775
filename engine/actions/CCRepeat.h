#ifndef ENGINE_ACTIONS_CCREPEAT_H
#define ENGINE_ACTIONS_CCREPEAT_H

#include "actions/CCActionInterval.h"

namespace engine {

// Runs an inner action a number of times, restarting it at each run boundary.
class CCRepeat : public CCActionInterval {
public:
    CCRepeat();
    ~CCRepeat() override;

    static CCRepeat* create(CCFiniteTimeAction* action, unsigned int times);
    bool initWithAction(CCFiniteTimeAction* action, unsigned int times);

    CCFiniteTimeAction* getInnerAction() const { return m_pInnerAction; }

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() override;
    CCActionInterval* reverse() override;

protected:
    unsigned int m_uTimes;
    unsigned int m_uTotal;
    float m_fNextDt;
    bool m_bActionInstant;
    CCFiniteTimeAction* m_pInnerAction;
};

}  // namespace engine

#endif
