#include "RewardSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int RewardSenders::sendLoginReward() {
    brel::C2S_LoginReward message;
    return SenderWrapper::getInstance()->send(message);
}

int RewardSenders::sendLoginRewardBranch(uint32_t id, uint32_t is_force) {
    brel::C2S_LoginRewardBranch message;
    message.set_id(id);
    message.set_is_force(is_force);
    return SenderWrapper::getInstance()->send(message);
}

int RewardSenders::sendGetAwardModuleList() {
    brel::C2S_GetAwardModuleList message;
    return SenderWrapper::getInstance()->send(message);
}

int RewardSenders::sendReceiveAwardModuleAward(uint32_t award_info_id) {
    brel::C2S_ReceiveAwardModuleAward message;
    message.set_award_info_id(award_info_id);
    return SenderWrapper::getInstance()->send(message);
}

int RewardSenders::sendGetSevendayGiftList() {
    brel::C2S_GetSevendayGiftList message;
    return SenderWrapper::getInstance()->send(message);
}

int RewardSenders::sendReceiveSevendayGift(uint32_t id) {
    brel::C2S_ReceiveSevendayGift message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}
