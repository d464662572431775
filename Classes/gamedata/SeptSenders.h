// SenderWrapper's senders defined in SeptSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendCreateSept(const char* name, uint32_t type);
int sendRequestAddSept(const char* text, uint32_t id);
int sendConfirmAddSept(uint32_t id, bool accept);
int sendGetSeptList(uint32_t start_index, uint32_t end_index);
int sendGetSeptMemberList(uint32_t start_index, uint32_t end_index, uint32_t type);
int sendGetSeptTask();
int sendExecuteSeptTask(uint32_t id);
int sendGetResetSeptTaskPrice();
int sendResetSeptTask();
int sendMemberResetSeptTask();
int sendUpLevel();
int sendGrantContribute(uint32_t master, uint32_t vice, uint32_t third, uint32_t fourth, uint32_t member);
int sendSetPosition(uint32_t id, uint32_t pos);
int sendChangeMaster(uint32_t id);
int sendDisband();
int sendSetNotify(const char* notify);
int sendDeleteMember(uint32_t id);
int sendGetNotify();
int sendResetPosition(uint32_t id);
int sendQuitSept();
int sendGetSeptEventList(uint32_t start_index, uint32_t end_index);
int sendGetCreateSeptColdDownTime();
int sendDonateGoldBlock(uint32_t item_id, uint32_t item_size);
