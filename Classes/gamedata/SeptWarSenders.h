// SenderWrapper's senders defined in SeptWarSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetSeptTechnologyList();
int sendActivateSeptTechnology(uint32_t tech_id);
int sendUpgradeSeptTechnology(uint32_t tech_id);
int sendReceiveSeptTechnologyMoney(uint32_t tech_id);
int sendOpenSeptBossBattle(uint32_t tech_id);
int sendGetSeptBossBattleInfo();
int sendKillSeptBossBattle();
int sendClearSeptBossBattleCD();
int sendGetSeptBossBattleStatic();
int sendGetSeptBossBattleLastAward();
int sendGetSeptSlotList();
int sendGetSeptSlotCardList();
int sendEquipSeptSlot(uint32_t slot, uint32_t role_slot, uint32_t type);
int sendUnEquipSeptSlot(uint32_t slot, uint32_t type);
int sendJoinSeptPointBattle();
int sendGetSeptPointBattleInfo();
int sendGetSeptPointInfo(uint32_t index);
int sendSetSeptPointBattleBuff(uint32_t buff_id);
int sendKillSeptPoint(uint32_t sept_id, uint32_t index);
int sendGetSeptPointBattleStatic(uint32_t all_flag);
int sendRecvSeptPointAward();
