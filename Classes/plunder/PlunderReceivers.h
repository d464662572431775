#pragma once

class MessageDispatcher;

// The players who raided the player, a page at a time.
namespace GameHandler {

void recvGetEnemyRole(const char* body, int length);

}  // namespace GameHandler

void registerPlunderReceivers(MessageDispatcher& dispatcher);
