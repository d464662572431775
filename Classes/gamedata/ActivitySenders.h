// SenderWrapper's senders defined in ActivitySenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendFinishActivity(uint32_t activity_info_id);
int sendGetActivityFlags();
int sendGetActivityNotify();
