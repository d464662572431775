#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/CardReceivers.cpp read.

int SenderWrapper::sendReincarnate(uint32_t target_card_id, const std::vector<uint32_t>& source_card_id,
                                   uint32_t source_item_id) {
    brel::C2S_Reincarnate message;
    message.set_target_card_id(target_card_id);
    for (uint32_t value : source_card_id) message.add_source_card_id(value);
    if (source_item_id != 0) message.set_source_item_id(source_item_id);
    return send(brel::ID_C2S_Reincarnate, message);
}

int SenderWrapper::sendStrengthenCard(uint32_t target_card_id, uint32_t target_card_type,
                                      const std::vector<uint32_t>& source_card_id) {
    brel::C2S_StrengthenCard message;
    message.set_target_card_id(target_card_id);
    message.set_target_card_type(target_card_type);
    for (uint32_t value : source_card_id) message.add_source_card_id(value);
    return send(brel::ID_C2S_StrengthenCard, message);
}

int SenderWrapper::sendEquipCard(uint32_t id, uint32_t type, uint32_t slot) {
    brel::C2S_EquipCard message;
    message.set_id(id);
    message.set_type(type);
    message.set_slot(slot);
    return send(brel::ID_C2S_EquipCard, message);
}

int SenderWrapper::sendUnequipCard(uint32_t id, uint32_t type, uint32_t slot) {
    brel::C2S_UnequipCard message;
    message.set_id(id);
    message.set_type(type);
    message.set_slot(slot);
    return send(brel::ID_C2S_UnequipCard, message);
}

int SenderWrapper::sendCompound(uint32_t target_card_id, uint32_t source_item_id,
                                const std::vector<uint32_t>& source_card_id) {
    brel::C2S_Compound message;
    message.set_target_card_id(target_card_id);
    message.set_source_item_id(source_item_id);
    for (uint32_t value : source_card_id) message.add_source_card_id(value);
    return send(brel::ID_C2S_Compound, message);
}

int SenderWrapper::sendExchangeFragment(uint32_t type, uint32_t id) {
    brel::C2S_ExchangeFragment message;
    message.set_type(type);
    message.set_id(id);
    return send(brel::ID_C2S_ExchangeFragment, message);
}

int SenderWrapper::sendExchangeCard(uint32_t id) {
    brel::C2S_ExchangeCard message;
    message.set_id(id);
    return send(brel::ID_C2S_ExchangeCard, message);
}
