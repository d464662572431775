#pragma once

#include <string>

#include "cocoa/CCPoint.h"

class CCLabelAtlasExt;

namespace brel {
class S2C_GetSeptBossBattleLastAward;
class S2C_OpenSeptBossBattle;
class S2C_GetWorldBossBattleLastAward;
}  // namespace brel

// What the boss pages share: random places and pictures for the knight icons that fly across the
// clan-boss page, the damage number, and the texts of a clan boss's state, its opening cost and the
// final awards of the clan boss and the world boss.

// Screen edges: 1 left, 2 right, 3 top, 4 bottom, in points of the 640 x 960 screen. The random
// choices reseed the generator with the time in seconds first, so calls in one second agree.
engine::CCPoint randomEdgePoint(int edge);
int randomEdge();
// The icon of a knight of the ids 128-359; empty when the table lacks the drawn knight.
std::string randomKnightIconPath();

// "-n" in the attack-number font, centred on its position.
CCLabelAtlasExt* createDamageNumberLabel(int number);

std::string septBossStateText(int state);
std::string septBossInfoText(int number);
std::string septBossLastAwardText(const brel::S2C_GetSeptBossBattleLastAward& reply);
std::string septBossOpenCostText(const brel::S2C_OpenSeptBossBattle& reply);
std::string worldBossLastAwardText(const brel::S2C_GetWorldBossBattleLastAward& reply);
