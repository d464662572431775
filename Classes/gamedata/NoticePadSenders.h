// SenderWrapper's senders defined in NoticePadSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetNoticePad();
