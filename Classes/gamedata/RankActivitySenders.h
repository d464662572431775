// SenderWrapper's senders defined in RankActivitySenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetRankActivity();
int sendReceiveRankActivityAward(uint32_t id, uint32_t branch_id);
