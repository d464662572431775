#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/SeptWarReceivers.cpp read.

int SenderWrapper::sendUnEquipSeptSlot(uint32_t slot, uint32_t type) {
    brel::C2S_UnEquipSeptSlot message;
    message.set_slot(slot);
    message.set_type(type);
    message.set_flag(0);
    return send(brel::ID_C2S_UnEquipSeptSlot, message);
}

int SenderWrapper::sendGetSeptTechnologyList() {
    brel::C2S_GetSeptTechnologyList message;
    return send(brel::ID_C2S_GetSeptTechnologyList, message);
}

int SenderWrapper::sendActivateSeptTechnology(uint32_t tech_id) {
    brel::C2S_ActivateSeptTechnology message;
    message.set_tech_id(tech_id);
    return send(brel::ID_C2S_ActivateSeptTechnology, message);
}

int SenderWrapper::sendUpgradeSeptTechnology(uint32_t tech_id) {
    brel::C2S_UpgradeSeptTechnology message;
    message.set_tech_id(tech_id);
    return send(brel::ID_C2S_UpgradeSeptTechnology, message);
}

int SenderWrapper::sendReceiveSeptTechnologyMoney(uint32_t tech_id) {
    brel::C2S_ReceiveSeptTechnologyMoney message;
    message.set_tech_id(tech_id);
    return send(brel::ID_C2S_ReceiveSeptTechnologyMoney, message);
}

int SenderWrapper::sendOpenSeptBossBattle(uint32_t tech_id) {
    brel::C2S_OpenSeptBossBattle message;
    message.set_tech_id(tech_id);
    return send(brel::ID_C2S_OpenSeptBossBattle, message);
}

int SenderWrapper::sendGetSeptBossBattleInfo() {
    brel::C2S_GetSeptBossBattleInfo message;
    return send(brel::ID_C2S_GetSeptBossBattleInfo, message);
}

int SenderWrapper::sendKillSeptBossBattle() {
    brel::C2S_KillSeptBossBattle message;
    return send(brel::ID_C2S_KillSeptBossBattle, message);
}

int SenderWrapper::sendClearSeptBossBattleCD() {
    brel::C2S_ClearSeptBossBattleCD message;
    return send(brel::ID_C2S_ClearSeptBossBattleCD, message);
}

int SenderWrapper::sendGetSeptBossBattleStatic() {
    brel::C2S_GetSeptBossBattleStatic message;
    return send(brel::ID_C2S_GetSeptBossBattleStatic, message);
}

int SenderWrapper::sendGetSeptBossBattleLastAward() {
    brel::C2S_GetSeptBossBattleLastAward message;
    return send(brel::ID_C2S_GetSeptBossBattleLastAward, message);
}

int SenderWrapper::sendGetSeptSlotList() {
    brel::C2S_GetSeptSlotList message;
    return send(brel::ID_C2S_GetSeptSlotList, message);
}

int SenderWrapper::sendGetSeptSlotCardList() {
    brel::C2S_GetSeptSlotCardList message;
    return send(brel::ID_C2S_GetSeptSlotCardList, message);
}

int SenderWrapper::sendEquipSeptSlot(uint32_t slot, uint32_t role_slot, uint32_t type) {
    brel::C2S_EquipSeptSlot message;
    message.set_slot(slot);
    message.set_role_slot(role_slot);
    message.set_type(type);
    return send(brel::ID_C2S_EquipSeptSlot, message);
}

int SenderWrapper::sendJoinSeptPointBattle() {
    brel::C2S_JoinSeptPointBattle message;
    return send(brel::ID_C2S_JoinSeptPointBattle, message);
}

int SenderWrapper::sendGetSeptPointBattleInfo() {
    brel::C2S_GetSeptPointBattleInfo message;
    return send(brel::ID_C2S_GetSeptPointBattleInfo, message);
}

int SenderWrapper::sendGetSeptPointInfo(uint32_t index) {
    brel::C2S_GetSeptPointInfo message;
    message.set_index(index);
    return send(brel::ID_C2S_GetSeptPointInfo, message);
}

int SenderWrapper::sendSetSeptPointBattleBuff(uint32_t buff_id) {
    brel::C2S_SetSeptPointBattleBuff message;
    message.set_buff_id(buff_id);
    return send(brel::ID_C2S_SetSeptPointBattleBuff, message);
}

int SenderWrapper::sendKillSeptPoint(uint32_t sept_id, uint32_t index) {
    brel::C2S_KillSeptPoint message;
    message.set_sept_id(sept_id);
    message.set_index(index);
    return send(brel::ID_C2S_KillSeptPoint, message);
}

int SenderWrapper::sendGetSeptPointBattleStatic(uint32_t all_flag) {
    brel::C2S_GetSeptPointBattleStatic message;
    message.set_all_flag(all_flag);
    return send(brel::ID_C2S_GetSeptPointBattleStatic, message);
}

int SenderWrapper::sendRecvSeptPointAward() {
    brel::C2S_RecvSeptPointAward message;
    return send(brel::ID_C2S_RecvSeptPointAward, message);
}
