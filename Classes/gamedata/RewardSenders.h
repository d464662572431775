// SenderWrapper's senders defined in RewardSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendLoginReward();
int sendLoginRewardBranch(uint32_t id, uint32_t is_force);
int sendGetAwardModuleList();
int sendReceiveAwardModuleAward(uint32_t award_info_id);
int sendGetSevendayGiftList();
int sendReceiveSevendayGift(uint32_t id);
