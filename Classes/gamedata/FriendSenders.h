// SenderWrapper's senders defined in FriendSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetFriendList();
int sendRequestAddFriend(uint32_t id, const std::string& text);
int sendRequestDeleteFriend(uint32_t id);
int sendConfirmAddFriend(uint32_t id, bool accept);
int sendSearchFriend(const std::string& name);
int sendGetSearchFriendList(uint32_t begin_index, uint32_t end_index);
int sendGetFriendRole(uint32_t id);
int sendLeaveMessage(uint32_t id, const std::string& text);
int sendGetArenaRoleLineUp(uint32_t id);
