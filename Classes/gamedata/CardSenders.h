// SenderWrapper's senders defined in CardSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendStrengthenCard(uint32_t target_card_id, uint32_t target_card_type, const std::vector<uint32_t>& source_card_id);
int sendReincarnate(uint32_t target_card_id, const std::vector<uint32_t>& source_card_id, uint32_t source_item_id);
int sendEquipCard(uint32_t id, uint32_t type, uint32_t slot);
int sendUnequipCard(uint32_t id, uint32_t type, uint32_t slot);
int sendCompound(uint32_t target_card_id, uint32_t source_item_id, const std::vector<uint32_t>& source_card_id);
int sendExchangeFragment(uint32_t type, uint32_t id);
int sendExchangeCard(uint32_t id);
