#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/SeptWarReceivers.cpp read.
class SeptWarSenders {
public:
    static int sendGetSeptTechnologyList();
    static int sendActivateSeptTechnology(uint32_t tech_id);
    static int sendUpgradeSeptTechnology(uint32_t tech_id);
    static int sendReceiveSeptTechnologyMoney(uint32_t tech_id);
    static int sendOpenSeptBossBattle(uint32_t tech_id);
    static int sendGetSeptBossBattleInfo();
    static int sendKillSeptBossBattle();
    static int sendClearSeptBossBattleCD();
    static int sendGetSeptBossBattleStatic();
    static int sendGetSeptBossBattleLastAward();
    static int sendGetSeptSlotList();
    static int sendGetSeptSlotCardList();
    static int sendEquipSeptSlot(uint32_t slot, uint32_t role_slot, uint32_t type);
    static int sendUnEquipSeptSlot(uint32_t slot, uint32_t type);
    static int sendJoinSeptPointBattle();
    static int sendGetSeptPointBattleInfo();
    static int sendGetSeptPointInfo(uint32_t index);
    static int sendSetSeptPointBattleBuff(uint32_t buff_id);
    static int sendKillSeptPoint(uint32_t sept_id, uint32_t index);
    static int sendGetSeptPointBattleStatic(uint32_t all_flag);
    static int sendRecvSeptPointAward();
};
