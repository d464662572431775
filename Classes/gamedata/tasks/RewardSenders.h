#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/RewardReceivers.cpp read.
class RewardSenders {
public:
    static int sendLoginReward();
    static int sendLoginRewardBranch(uint32_t id, uint32_t is_force);
    static int sendGetAwardModuleList();
    static int sendReceiveAwardModuleAward(uint32_t award_info_id);
    static int sendGetSevendayGiftList();
    static int sendReceiveSevendayGift(uint32_t id);
};
