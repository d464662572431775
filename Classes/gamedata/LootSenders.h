// SenderWrapper's senders defined in LootSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetLootRole(uint32_t item_info_id, uint32_t begin_index, uint32_t end_index);
int sendLoot(uint32_t role_id, uint32_t item_info_id);
