#include "DungeonModes.h"

#include "SenderWrapper.h"

namespace qorv {

int NormalDungeonMode::sendList() { return SenderWrapper::getInstance()->sendGetDungeon(); }

int NormalDungeonMode::sendResetPrice() { return SenderWrapper::getInstance()->sendGetResetDungeonPrice(); }

int EliteDungeonMode::sendList() { return SenderWrapper::getInstance()->sendGetDungeonEx(); }

int EliteDungeonMode::sendResetPrice() { return SenderWrapper::getInstance()->sendGetResetDungeonPriceEx(); }

}  // namespace qorv
