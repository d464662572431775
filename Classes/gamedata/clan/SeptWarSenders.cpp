#include "SeptWarSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int SeptWarSenders::sendUnEquipSeptSlot(uint32_t slot, uint32_t type) {
    brel::C2S_UnEquipSeptSlot message;
    message.set_slot(slot);
    message.set_type(type);
    message.set_flag(0);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendGetSeptTechnologyList() {
    brel::C2S_GetSeptTechnologyList message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendActivateSeptTechnology(uint32_t tech_id) {
    brel::C2S_ActivateSeptTechnology message;
    message.set_tech_id(tech_id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendUpgradeSeptTechnology(uint32_t tech_id) {
    brel::C2S_UpgradeSeptTechnology message;
    message.set_tech_id(tech_id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendReceiveSeptTechnologyMoney(uint32_t tech_id) {
    brel::C2S_ReceiveSeptTechnologyMoney message;
    message.set_tech_id(tech_id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendOpenSeptBossBattle(uint32_t tech_id) {
    brel::C2S_OpenSeptBossBattle message;
    message.set_tech_id(tech_id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendGetSeptBossBattleInfo() {
    brel::C2S_GetSeptBossBattleInfo message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendKillSeptBossBattle() {
    brel::C2S_KillSeptBossBattle message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendClearSeptBossBattleCD() {
    brel::C2S_ClearSeptBossBattleCD message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendGetSeptBossBattleStatic() {
    brel::C2S_GetSeptBossBattleStatic message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendGetSeptBossBattleLastAward() {
    brel::C2S_GetSeptBossBattleLastAward message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendGetSeptSlotList() {
    brel::C2S_GetSeptSlotList message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendGetSeptSlotCardList() {
    brel::C2S_GetSeptSlotCardList message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendEquipSeptSlot(uint32_t slot, uint32_t role_slot, uint32_t type) {
    brel::C2S_EquipSeptSlot message;
    message.set_slot(slot);
    message.set_role_slot(role_slot);
    message.set_type(type);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendJoinSeptPointBattle() {
    brel::C2S_JoinSeptPointBattle message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendGetSeptPointBattleInfo() {
    brel::C2S_GetSeptPointBattleInfo message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendGetSeptPointInfo(uint32_t index) {
    brel::C2S_GetSeptPointInfo message;
    message.set_index(index);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendSetSeptPointBattleBuff(uint32_t buff_id) {
    brel::C2S_SetSeptPointBattleBuff message;
    message.set_buff_id(buff_id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendKillSeptPoint(uint32_t sept_id, uint32_t index) {
    brel::C2S_KillSeptPoint message;
    message.set_sept_id(sept_id);
    message.set_index(index);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendGetSeptPointBattleStatic(uint32_t all_flag) {
    brel::C2S_GetSeptPointBattleStatic message;
    message.set_all_flag(all_flag);
    return SenderWrapper::getInstance()->send(message);
}

int SeptWarSenders::sendRecvSeptPointAward() {
    brel::C2S_RecvSeptPointAward message;
    return SenderWrapper::getInstance()->send(message);
}
