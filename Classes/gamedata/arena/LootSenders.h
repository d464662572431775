#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/LootReceivers.cpp read.
class LootSenders {
public:
    static int sendGetLootRole(uint32_t item_info_id, uint32_t begin_index, uint32_t end_index);
    static int sendLoot(uint32_t role_id, uint32_t item_info_id);
};
