#pragma once

#include "actions/CCActionInstant.h"

// Shows or hides its target.
class CCVisibleAction : public engine::CCActionInstant {
public:
    static CCVisibleAction* create(bool visible);

    engine::CCObject* copyWithZone(engine::CCZone* zone) override;
    void update(float t) override;
    engine::CCFiniteTimeAction* reverse() override;

private:
    bool m_bVisible = true;
};
