#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/RewardReceivers.cpp read.

int SenderWrapper::sendLoginReward() {
    brel::C2S_LoginReward message;
    return send(brel::ID_C2S_LoginReward, message);
}

int SenderWrapper::sendLoginRewardBranch(uint32_t id, uint32_t is_force) {
    brel::C2S_LoginRewardBranch message;
    message.set_id(id);
    message.set_is_force(is_force);
    return send(brel::ID_C2S_LoginRewardBranch, message);
}

int SenderWrapper::sendGetAwardModuleList() {
    brel::C2S_GetAwardModuleList message;
    return send(brel::ID_C2S_GetAwardModuleList, message);
}

int SenderWrapper::sendReceiveAwardModuleAward(uint32_t award_info_id) {
    brel::C2S_ReceiveAwardModuleAward message;
    message.set_award_info_id(award_info_id);
    return send(brel::ID_C2S_ReceiveAwardModuleAward, message);
}

int SenderWrapper::sendGetSevendayGiftList() {
    brel::C2S_GetSevendayGiftList message;
    return send(brel::ID_C2S_GetSevendayGiftList, message);
}

int SenderWrapper::sendReceiveSevendayGift(uint32_t id) {
    brel::C2S_ReceiveSevendayGift message;
    message.set_id(id);
    return send(brel::ID_C2S_ReceiveSevendayGift, message);
}
