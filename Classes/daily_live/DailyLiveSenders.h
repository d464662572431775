// SenderWrapper's senders defined in DailyLiveSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetDailyLiveAward(uint32_t daily_award_id);
