#pragma once

#include <vector>

class CardInfo;
class KnightInfo;
class SlotInfo;

// The clan's two war line-ups as the clan store holds them: line-up 1 is the attack line-up, any
// other non-zero value the defence line-up.
class IClanLineups {
public:
    virtual ~IClanLineups() = default;
    // Null for number 0 or a number the line-up does not hold.
    virtual SlotInfo* findLineupSlot(int number, int lineup) const = 0;
    virtual SlotInfo* findLineupSlotByCard(const CardInfo* card, int lineup) const = 0;
    virtual const std::vector<KnightInfo*>& getLineupKnights(int lineup) const = 0;

    // Where the combos of a clan line-up look; none until the clan store sets itself.
    static IClanLineups* source();
    static void setSource(IClanLineups* lineups);
};
