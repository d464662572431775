// SenderWrapper's senders defined in MailSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetMail(const std::vector<uint32_t>& id);
int sendReadMail(const std::vector<uint32_t>& id);
int sendProcessMail(uint32_t id);
