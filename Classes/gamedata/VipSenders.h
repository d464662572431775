// SenderWrapper's senders defined in VipSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendBuyVipBox(uint32_t vip_store_id);
int sendGetVipDailyBox(uint32_t box_id);
int sendVipStatus();
