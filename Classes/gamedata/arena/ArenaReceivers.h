#pragma once

class MessageDispatcher;

// The arena state, opponents, battles, awards and ranking.
namespace GameHandler {

void recvGetArena(const char* body, int length);
void recvGetArenaRole(const char* body, int length);
void recvArena(const char* body, int length);
void recvReceiveArenaAward(const char* body, int length);
void recvGetRanking(const char* body, int length);
void recvGetArenaAward(const char* body, int length);
void recvGetRemainingArenaAwardDuration(const char* body, int length);
void recvGetResetArenaCooldownPrice(const char* body, int length);
void recvResetArenaCooldown(const char* body, int length);

}  // namespace GameHandler

void registerArenaReceivers(MessageDispatcher& dispatcher);
