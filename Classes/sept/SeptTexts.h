#pragma once

#include <string>

namespace brel {
class S2C_GetSeptBossBattleLastAward;
class S2C_OpenSeptBossBattle;
}  // namespace brel

// The point battle's end notice: the clan's rank, contribution and honour.
std::string getSeptPointBattleEndText(int rank, int contribute, int honour);
// The point battle's award: the money and, when the player holds the item, its name and count.
std::string getSeptPointAwardText(int money, int itemId, int itemCount);
// The clan boss's award: the rank and its award, and for the killer the kill award.
std::string buildSeptBossLastAwardText(const brel::S2C_GetSeptBossBattleLastAward& reply);
// What calling the clan boss cost; "" when the reply names no cost.
std::string buildSeptBossOpenText(const brel::S2C_OpenSeptBossBattle& reply);
