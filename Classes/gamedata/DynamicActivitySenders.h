// SenderWrapper's senders defined in DynamicActivitySenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendEnterActivitiesUI();
int sendEnterActivityUI(uint32_t id);
int sendConfigurableActivityState(uint32_t id);
int sendGetConfigurableActivityReward(uint32_t id, uint32_t branch_id);
