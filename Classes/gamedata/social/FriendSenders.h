#pragma once

#include <cstdint>
#include <string>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/FriendReceivers.cpp read.
class FriendSenders {
public:
    static int sendGetFriendList();
    static int sendRequestAddFriend(uint32_t id, const std::string& text);
    static int sendRequestDeleteFriend(uint32_t id);
    static int sendConfirmAddFriend(uint32_t id, bool accept);
    static int sendSearchFriend(const std::string& name);
    static int sendGetSearchFriendList(uint32_t begin_index, uint32_t end_index);
    static int sendGetFriendRole(uint32_t id);
    static int sendLeaveMessage(uint32_t id, const std::string& text);
    static int sendGetArenaRoleLineUp(uint32_t id);
};
