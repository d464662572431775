// SenderWrapper's senders defined in GuardGodnessSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendEnterGGBattleUI();
int sendGetGGBattleNext(uint32_t info_id);
int sendCallGGBattleBoss(uint32_t info_id);
int sendSetGGBattleMonster(uint32_t info_id, uint32_t is_double);
