#include "MoneyTreeSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int MoneyTreeSenders::sendGetMoneyTreeInfo(const std::vector<uint32_t>& role_id) {
    brel::C2S_GetMoneyTreeInfo message;
    for (uint32_t value : role_id) message.add_role_id(value);
    return SenderWrapper::getInstance()->send(message);
}

int MoneyTreeSenders::sendWaterMoneyTree(uint32_t dst_role_id) {
    brel::C2S_WaterMoneyTree message;
    message.set_dst_role_id(dst_role_id);
    return SenderWrapper::getInstance()->send(message);
}

int MoneyTreeSenders::sendGetMoneyTreeAward() {
    brel::C2S_GetMoneyTreeAward message;
    return SenderWrapper::getInstance()->send(message);
}
