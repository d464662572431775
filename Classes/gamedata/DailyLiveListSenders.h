// SenderWrapper's senders defined in DailyLiveSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetDailyLive();
