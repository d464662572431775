#include "CardSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int CardSenders::sendReincarnate(uint32_t target_card_id, const std::vector<uint32_t>& source_card_id,
                                 uint32_t source_item_id) {
    brel::C2S_Reincarnate message;
    message.set_target_card_id(target_card_id);
    for (uint32_t value : source_card_id) message.add_source_card_id(value);
    if (source_item_id != 0) message.set_source_item_id(source_item_id);
    return SenderWrapper::getInstance()->send(message);
}

int CardSenders::sendStrengthenCard(uint32_t target_card_id, uint32_t target_card_type,
                                    const std::vector<uint32_t>& source_card_id) {
    brel::C2S_StrengthenCard message;
    message.set_target_card_id(target_card_id);
    message.set_target_card_type(target_card_type);
    for (uint32_t value : source_card_id) message.add_source_card_id(value);
    return SenderWrapper::getInstance()->send(message);
}

int CardSenders::sendEquipCard(uint32_t id, uint32_t type, uint32_t slot) {
    brel::C2S_EquipCard message;
    message.set_id(id);
    message.set_type(type);
    message.set_slot(slot);
    return SenderWrapper::getInstance()->send(message);
}

int CardSenders::sendUnequipCard(uint32_t id, uint32_t type, uint32_t slot) {
    brel::C2S_UnequipCard message;
    message.set_id(id);
    message.set_type(type);
    message.set_slot(slot);
    return SenderWrapper::getInstance()->send(message);
}

int CardSenders::sendCompound(uint32_t target_card_id, uint32_t source_item_id,
                              const std::vector<uint32_t>& source_card_id) {
    brel::C2S_Compound message;
    message.set_target_card_id(target_card_id);
    message.set_source_item_id(source_item_id);
    for (uint32_t value : source_card_id) message.add_source_card_id(value);
    return SenderWrapper::getInstance()->send(message);
}

int CardSenders::sendExchangeFragment(uint32_t type, uint32_t id) {
    brel::C2S_ExchangeFragment message;
    message.set_type(type);
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int CardSenders::sendExchangeCard(uint32_t id) {
    brel::C2S_ExchangeCard message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}
