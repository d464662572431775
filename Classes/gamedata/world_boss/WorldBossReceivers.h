#pragma once

class MessageDispatcher;

// The world boss battle: its state, the attacks of everyone, the player's own attacks, the end
// and the final statistics, and the claim of the last battle's award.
namespace GameHandler {

void recvGetWorldBossBattleInfo(const char* body, int length);
void recvUpdateWorldBossBattleInfo(const char* body, int length);
void recvKillWorldBossBattle(const char* body, int length);
void recvGetWorldBossBattleStatic(const char* body, int length);
void recvEndWorldBossBattleInfo(const char* body, int length);
void recvGetWorldBossBattleLastAward(const char* body, int length);
void recvWorldBossBattleNotify(const char* body, int length);

}  // namespace GameHandler

void registerWorldBossReceivers(MessageDispatcher& dispatcher);
