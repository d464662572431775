#pragma once

class MessageDispatcher;

// The clan's fighting features: the clan war over attack points, the clan technologies and the
// clan-war line-ups.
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

}  // namespace GameHandler

void registerSeptWarReceivers(MessageDispatcher& dispatcher);
