// SenderWrapper's senders defined in PlunderSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetChallengeRole(uint32_t begin_index, uint32_t end_index);
int sendSearchChallengeRole(const char* name);
int sendGetEnemyRole(uint32_t begin_index, uint32_t end_index);
