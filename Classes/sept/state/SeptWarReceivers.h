#pragma once

class MessageDispatcher;

// The clan's fighting features: the clan war over attack points, the clan technologies, the clan
// boss, the clan-war line-ups and the clan point battle.
namespace GameHandler {

void recvSeptBattlePreview(const char* body, int length);
void recvSeptBattleApply(const char* body, int length);
void recvSeptBattlePoint(const char* body, int length);
void recvSeptBattleChallenge(const char* body, int length);
// The clan-war notices arrive unasked and are not read.
void recvSeptBattleNotice(const char* body, int length);
void recvGetSeptTechnologyList(const char* body, int length);
void recvUpgradeSeptTechnology(const char* body, int length);
void recvActivateSeptTechnology(const char* body, int length);
void recvReceiveSeptTechnologyMoney(const char* body, int length);
void recvGetSeptSlotList(const char* body, int length);
void recvGetSeptSlotCardList(const char* body, int length);
void recvEquipSeptSlot(const char* body, int length);
void recvUnEquipSeptSlot(const char* body, int length);
void recvOpenSeptBossBattle(const char* body, int length);
void recvSeptBossBattleNotify(const char* body, int length);
void recvGetSeptBossBattleInfo(const char* body, int length);
void recvUpdateSeptBossBattleInfo(const char* body, int length);
void recvKillSeptBossBattle(const char* body, int length);
void recvClearSeptBossBattleCD(const char* body, int length);
void recvGetSeptBossBattleStatic(const char* body, int length);
void recvEndSeptBossBattleInfo(const char* body, int length);
void recvGetSeptBossBattleLastAward(const char* body, int length);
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

void registerSeptWarReceivers(MessageDispatcher& dispatcher);
