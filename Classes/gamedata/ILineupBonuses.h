#pragma once

// What the receivers need of the line-up: recomputing its bonuses (which posts 1122) and the
// beauty bonuses.
class ILineupBonuses {
public:
    virtual ~ILineupBonuses() = default;
    virtual void refresh() = 0;
    virtual void refreshBeautyBonus() = 0;
};
