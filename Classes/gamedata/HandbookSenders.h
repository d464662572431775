// SenderWrapper's senders defined in HandbookSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetHandbook();
