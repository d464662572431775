#pragma once

#include <string>
#include <vector>

#include "TurnTableAwardInfo.h"

// The rotary table's award texts. Cards and items are named by the player's own records that
// the award's ids point at; what the player does not hold is left out.

// One award; empty for none.
std::string formatTurnTableAward(const TurnTableAwardInfo* award);
// All awards of a draw, summed: money, gold, then knights, equipment and items by config id.
std::string formatTurnTableAwards(const std::vector<TurnTableAwardInfo>& awards);
