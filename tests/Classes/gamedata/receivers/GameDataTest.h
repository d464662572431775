#pragma once

#include "ActivityReceivers.h"
#include "BeautyReceivers.h"
#include "CardReceivers.h"
#include "ItemReceivers.h"
#include "LootReceivers.h"
#include "RoleReceivers.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {

// The receivers of the game-state library.
class GameDataTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override {
        registerRoleReceivers(dispatcher);
        registerCardReceivers(dispatcher);
        registerItemReceivers(dispatcher);
        registerLootReceivers(dispatcher);
        registerActivityReceivers(dispatcher);
        registerBeautyReceivers(dispatcher);
    }
};

}  // namespace gamestate_test
