// SenderWrapper's senders defined in ChatSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendChat_Request(uint32_t type, const std::string& content, const char* reciver);
