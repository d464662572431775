// SenderWrapper's senders defined in BloodBattleSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendEnterDeadBattleUI();
int sendSetDeadBattleBuffId(uint32_t id);
int sendSetDeadBattleMonster(uint32_t id, uint32_t level);
int sendDeadBattleSort();
int sendUseDeadBattleBraveToken(uint32_t item_id);
int sendEnterDeadBattleUIEx();
int sendSetDeadBattleBuffIdEx(uint32_t id);
int sendSetDeadBattleMonsterEx(uint32_t id, uint32_t level);
