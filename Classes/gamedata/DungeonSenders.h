// SenderWrapper's senders defined in DungeonSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetDungeon();
int sendExecuteDungeon(uint32_t id);
int sendGetResetDungeonPrice();
int sendResetDungeon();
int sendGetDungeonEx();
int sendExecuteDungeonEx(uint32_t id);
int sendGetResetDungeonPriceEx();
int sendResetDungeonEx();
