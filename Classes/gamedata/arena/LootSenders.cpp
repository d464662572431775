#include "LootSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int LootSenders::sendGetLootRole(uint32_t item_info_id, uint32_t begin_index, uint32_t end_index) {
    brel::C2S_GetLootRole message;
    message.set_item_info_id(item_info_id);
    message.set_begin_index(begin_index);
    message.set_end_index(end_index);
    return SenderWrapper::getInstance()->send(message);
}

int LootSenders::sendLoot(uint32_t role_id, uint32_t item_info_id) {
    brel::C2S_Loot message;
    message.set_role_id(role_id);
    message.set_item_info_id(item_info_id);
    return SenderWrapper::getInstance()->send(message);
}
