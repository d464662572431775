// SenderWrapper's senders defined in ShopSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetShopOnsale();
int sendGetOrders();
