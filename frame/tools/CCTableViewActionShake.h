#pragma once

#include <cstddef>

#include "tools/CCTableViewAction.h"

// Slides the visible cells in from alternating sides, each bouncing around its place before it
// settles.
class CCTableViewActionShake : public CCTableViewAction {
public:
    static CCTableViewActionShake* create(int bounces, bool flip = true);
    bool init(int bounces, bool flip);

    engine::CCObject* copyWithZone(engine::CCZone* zone) override;
    void startWithTarget(engine::CCNode* target) override;
    // The same entrance with the sides swapped.
    engine::CCFiniteTimeAction* reverse() override;

private:
    engine::CCFiniteTimeAction* entrance(const engine::CCPoint& start, const engine::CCPoint& place,
                                         std::size_t k) const;

    int m_nBounces = 0;
    bool m_bFlip = true;
};
