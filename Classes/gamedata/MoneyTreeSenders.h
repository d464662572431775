// SenderWrapper's senders defined in MoneyTreeSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetMoneyTreeInfo(const std::vector<uint32_t>& role_id);
int sendWaterMoneyTree(uint32_t dst_role_id);
int sendGetMoneyTreeAward();
