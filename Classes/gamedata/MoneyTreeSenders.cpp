#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/MoneyTreeReceivers.cpp read.

int SenderWrapper::sendGetMoneyTreeInfo(const std::vector<uint32_t>& role_id) {
    brel::C2S_GetMoneyTreeInfo message;
    for (uint32_t value : role_id) message.add_role_id(value);
    return send(brel::ID_C2S_GetMoneyTreeInfo, message);
}

int SenderWrapper::sendWaterMoneyTree(uint32_t dst_role_id) {
    brel::C2S_WaterMoneyTree message;
    message.set_dst_role_id(dst_role_id);
    return send(brel::ID_C2S_WaterMoneyTree, message);
}

int SenderWrapper::sendGetMoneyTreeAward() {
    brel::C2S_GetMoneyTreeAward message;
    return send(brel::ID_C2S_GetMoneyTreeAward, message);
}
