#pragma once

#include "actions/CCActionInterval.h"
#include "cocoa/CCGeometry.h"

// Jitters its target around where it stood with random offsets that grow over the duration; the
// target is back at its place when the action stops.
class CCShake : public engine::CCActionInterval {
public:
    static CCShake* create(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    engine::CCObject* copyWithZone(engine::CCZone* zone) override;
    void startWithTarget(engine::CCNode* target) override;
    void update(float t) override;
    void stop() override;

private:
    engine::CCPoint m_startPosition;
    float m_fStrengthX = 0;
    float m_fStrengthY = 0;
};
