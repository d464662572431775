// SenderWrapper's senders defined in RoleSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendFlush(uint32_t mask);
int sendGetRemainingDuration();
int sendGuide(uint32_t guide_info_id, uint32_t guide_group_id);
int sendGetTime();
int sendGetExtraServerStatus();
int sendSubmitBug(const std::string& content);
int sendChangeName(const char* name, uint32_t item_id);
int sendAddMaxCardSize();
