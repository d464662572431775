#pragma once

#include <string>

// The point battle's end notice: the clan's rank, contribution and honour.
std::string getSeptPointBattleEndText(int rank, int contribute, int honour);
// The point battle's award: the money and, when the player holds the item, its name and count.
std::string getSeptPointAwardText(int money, int itemId, int itemCount);
