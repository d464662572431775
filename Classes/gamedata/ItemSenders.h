#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/ItemReceivers.cpp read.
class ItemSenders {
public:
    static int sendPurchaseSaleItem(uint32_t sale_item_info_id, uint32_t purchase_type);
    static int sendPurchaseItem(uint32_t item_info_id, uint32_t size, uint32_t purchase_type);
    static int sendUseItem(uint32_t item_id);
    static int sendStartSynthesis(uint32_t equipment_info_id);
    static int sendEndSynthesis(uint32_t id, bool is_rapid_finish);
    static int sendGetSynthesis();
    static int sendBuyDailyGift(uint32_t sale_item_id);
};
