#ifndef ENGINE_MISC_NODES_CCPROGRESSTO_H
#define ENGINE_MISC_NODES_CCPROGRESSTO_H

#include "actions/CCActionInterval.h"

namespace engine {

// Moves a progress timer's percentage from where it is (0 when full) to a value.
class CCProgressTo : public CCActionInterval {
public:
    CCProgressTo();

    static CCProgressTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void update(float time) override;
    CCActionInterval* reverse() override;

protected:
    float m_fTo;
    float m_fFrom;
};

}  // namespace engine

#endif
