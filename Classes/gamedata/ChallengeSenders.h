// SenderWrapper's senders defined in PlunderSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendChallenge(uint32_t role_id);
