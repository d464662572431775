// SenderWrapper's senders defined in ItemSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendPurchaseSaleItem(uint32_t sale_item_info_id, uint32_t purchase_type);
int sendPurchaseItem(uint32_t item_info_id, uint32_t size, uint32_t purchase_type);
int sendUseItem(uint32_t item_id);
int sendStartSynthesis(uint32_t equipment_info_id);
int sendEndSynthesis(uint32_t id, bool is_rapid_finish);
int sendGetSynthesis();
int sendBuyDailyGift(uint32_t sale_item_id);
