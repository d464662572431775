// SenderWrapper's senders defined in ArenaSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetArenaRole();
int sendArena(uint32_t role_id);
int sendReceiveArenaAward();
int sendGetRanking();
int sendGetArenaAward();
int sendGetRemainingArenaAwardDuration();
int sendGetResetArenaCooldownPrice();
int sendResetArenaCooldown();
