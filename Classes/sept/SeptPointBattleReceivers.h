#pragma once

class MessageDispatcher;

// The clan point battle: its opening, the battle info and its updates, the cities, the buffs, the
// attacks on a city, the ranking, the award and the end.
namespace GameHandler {

void recvSeptPointBattleNotify(const char* body, int length);
void recvJoinSeptPointBattle(const char* body, int length);
void recvGetSeptPointBattleInfo(const char* body, int length);
void recvUpdateSeptPointBattleInfo(const char* body, int length);
void recvUpdateSeptPointBattleOwnInfo(const char* body, int length);
void recvUpdateSeptPointBattleScore(const char* body, int length);
void recvGetSeptPointInfo(const char* body, int length);
void recvSetSeptPointBattleBuff(const char* body, int length);
void recvKillSeptPoint(const char* body, int length);
void recvGetSeptPointBattleStatic(const char* body, int length);
void recvRecvSeptPointAward(const char* body, int length);
void recvEndSeptPointBattleInfo(const char* body, int length);

}  // namespace GameHandler

void registerSeptPointBattleReceivers(MessageDispatcher& dispatcher);
