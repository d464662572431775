// SenderWrapper's senders defined in WorldBossSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetWorldBossBattleInfo();
int sendKillWorldBossBattle(uint32_t kill_type);
int sendGetWorldBossBattleStatic();
int sendGetWorldBossBattleLastAward();
