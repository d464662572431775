// SenderWrapper's senders defined in MonthCardSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetMonthCardConfig();
int sendBuyMonthCard(uint32_t month_card_id);
int sendGetAwardMonthCard();
