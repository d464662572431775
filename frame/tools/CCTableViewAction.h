#pragma once

#include <vector>

#include "actions/CCActionInstant.h"
#include "cocoa/CCGeometry.h"

namespace engine {
namespace extension {
class CCTableView;
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

// Slides the visible cells of a table view into place from one side, one after the other. The
// action itself ends at once; each cell runs its own move.
class CCTableViewAction : public engine::CCActionInstant {
public:
    enum {
        kNone = 0,
        kFromRight = 1,
        kFromLeft = 2,
        kFromBelow = 3,
        kFromAbove = 4,
    };

    static CCTableViewAction* create(float moveDuration, float stagger, int type);
    bool init(float moveDuration, float stagger, int type);

    engine::CCObject* copyWithZone(engine::CCZone* zone) override;
    void startWithTarget(engine::CCNode* target) override;
    // The same entrance from the opposite side; null for a type without one.
    engine::CCFiniteTimeAction* reverse() override;

protected:
    // The table's cells, ordered by index.
    static std::vector<engine::extension::CCTableViewCell*> cellsOf(engine::extension::CCTableView* table);
    static engine::CCSize cellSize(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell);

    int m_nType = kNone;
    float m_fMoveDuration = 0;
    float m_fStagger = 0;
};
