#include "DungeonModes.h"

#include "DungeonSenders.h"

namespace qorv {

int NormalDungeonMode::sendList() { return DungeonSenders::sendGetDungeon(); }

int NormalDungeonMode::sendResetPrice() { return DungeonSenders::sendGetResetDungeonPrice(); }

int EliteDungeonMode::sendList() { return DungeonSenders::sendGetDungeonEx(); }

int EliteDungeonMode::sendResetPrice() { return DungeonSenders::sendGetResetDungeonPriceEx(); }

}  // namespace qorv
