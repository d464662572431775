#pragma once

class MessageDispatcher;

// The loot-target list and the loot battle.
namespace GameHandler {

// Also called with a list the new-player guide builds itself.
void onGetLootRole(const char* body, int length);
void recvLoot(const char* body, int length);

}  // namespace GameHandler

void registerLootReceivers(MessageDispatcher& dispatcher);
