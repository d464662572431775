#ifndef ENGINE_MISC_NODES_CCPROGRESSFROMTO_H
#define ENGINE_MISC_NODES_CCPROGRESSFROMTO_H

#include "actions/CCActionInterval.h"

namespace engine {

// Moves a progress timer's percentage between two given values.
class CCProgressFromTo : public CCActionInterval {
public:
    CCProgressFromTo();

    static CCProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);

    CCObject* copyWithZone(CCZone* zone) override;
    void update(float time) override;
    CCActionInterval* reverse() override;

protected:
    float m_fTo;
    float m_fFrom;
};

}  // namespace engine

#endif
