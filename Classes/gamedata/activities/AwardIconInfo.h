#pragma once

#include <string>

#include "ActivityBranchItem.h"

// How one activity award shows: its icon, its name with the count and, for cards, the small
// frame of the card's star.
struct AwardIconInfo {
    std::string icon;
    std::string text;
    std::string frame;
    // False only without an award or for a kind outside 1 to 12.
    bool valid = false;

    static AwardIconInfo of(const ActivityBranchItem* award);
};
