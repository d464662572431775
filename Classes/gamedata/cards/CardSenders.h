#pragma once

#include <cstdint>
#include <vector>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/CardReceivers.cpp read.
class CardSenders {
public:
    static int sendStrengthenCard(uint32_t target_card_id, uint32_t target_card_type,
                                  const std::vector<uint32_t>& source_card_id);
    static int sendReincarnate(uint32_t target_card_id, const std::vector<uint32_t>& source_card_id,
                               uint32_t source_item_id);
    static int sendEquipCard(uint32_t id, uint32_t type, uint32_t slot);
    static int sendUnequipCard(uint32_t id, uint32_t type, uint32_t slot);
    static int sendCompound(uint32_t target_card_id, uint32_t source_item_id,
                            const std::vector<uint32_t>& source_card_id);
    static int sendExchangeFragment(uint32_t type, uint32_t id);
    static int sendExchangeCard(uint32_t id);
};
