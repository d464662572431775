#pragma once

// What the receivers need of the line-up: recomputing its bonuses (which posts 1122) and the
// beauty bonuses.
class ILineupBonuses {
public:
    virtual ~ILineupBonuses() = default;
    virtual void refresh() = 0;
    virtual void refreshBeautyBonus() = 0;
    // The line-up's beauty bonus rate in per cent: index 1 for experience, 2 for money.
    virtual int getBeautyBonusRate(int /*index*/) const { return 0; }
};
