#pragma once

// What the receivers need of the line-up: recomputing its bonuses (which posts 1122) and the
// beauty bonuses.
class ILineupBonuses {
public:
    virtual ~ILineupBonuses() = default;
    virtual void refresh() = 0;
    virtual void refreshBeautyBonus() = 0;
    // Beauty bonus 1 to 4 in per cent (1 experience, 2 money); 0 for one the line-up does not hold.
    virtual int getBeautyBonus(int /*n*/) const { return 0; }
};
