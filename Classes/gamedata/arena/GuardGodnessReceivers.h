#pragma once

class MessageDispatcher;

// The guard-goddess stage and its fought battles.
namespace GameHandler {

void recvGGBattleInfo(const char* body, int length);
void recvGGBattleResult(const char* body, int length);

}  // namespace GameHandler

void registerGuardGodnessReceivers(MessageDispatcher& dispatcher);
