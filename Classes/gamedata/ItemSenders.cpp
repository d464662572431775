#include "ItemSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int ItemSenders::sendPurchaseSaleItem(uint32_t sale_item_info_id, uint32_t purchase_type) {
    brel::C2S_PurchaseSaleItem message;
    message.set_sale_item_info_id(sale_item_info_id);
    message.set_purchase_type(purchase_type);
    return SenderWrapper::getInstance()->send(message);
}

int ItemSenders::sendPurchaseItem(uint32_t item_info_id, uint32_t size, uint32_t purchase_type) {
    brel::C2S_PurchaseItem message;
    message.set_item_info_id(item_info_id);
    message.set_size(size);
    message.set_purchase_type(purchase_type);
    return SenderWrapper::getInstance()->send(message);
}

int ItemSenders::sendUseItem(uint32_t item_id) {
    brel::C2S_UseItem message;
    message.set_item_id(item_id);
    return SenderWrapper::getInstance()->send(message);
}

int ItemSenders::sendStartSynthesis(uint32_t equipment_info_id) {
    brel::C2S_StartSynthesis message;
    message.set_equipment_info_id(equipment_info_id);
    return SenderWrapper::getInstance()->send(message);
}

int ItemSenders::sendEndSynthesis(uint32_t id, bool is_rapid_finish) {
    brel::C2S_EndSynthesis message;
    message.set_id(id);
    message.set_is_rapid_finish(is_rapid_finish);
    return SenderWrapper::getInstance()->send(message);
}

int ItemSenders::sendGetSynthesis() {
    brel::C2S_GetSynthesis message;
    return SenderWrapper::getInstance()->send(message);
}

int ItemSenders::sendBuyDailyGift(uint32_t sale_item_id) {
    brel::C2S_BuyDailyGift message;
    message.set_sale_item_id(sale_item_id);
    return SenderWrapper::getInstance()->send(message);
}
