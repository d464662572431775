#include "FriendSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int FriendSenders::sendGetFriendList() {
    brel::C2S_GetFriendList message;
    return SenderWrapper::getInstance()->send(message);
}

int FriendSenders::sendRequestAddFriend(uint32_t id, const std::string& text) {
    brel::C2S_RequestAddFriend message;
    message.set_id(id);
    message.set_text(text);
    return SenderWrapper::getInstance()->send(message);
}

int FriendSenders::sendRequestDeleteFriend(uint32_t id) {
    brel::C2S_RequestDeleteFriend message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int FriendSenders::sendConfirmAddFriend(uint32_t id, bool accept) {
    brel::C2S_ConfirmAddFriend message;
    message.set_id(id);
    message.set_accept(accept);
    return SenderWrapper::getInstance()->send(message);
}

int FriendSenders::sendSearchFriend(const std::string& name) {
    brel::C2S_SearchFriend message;
    message.set_name(name);
    return SenderWrapper::getInstance()->send(message);
}

int FriendSenders::sendGetSearchFriendList(uint32_t begin_index, uint32_t end_index) {
    brel::C2S_GetSearchFriendList message;
    message.set_begin_index(begin_index);
    message.set_end_index(end_index);
    return SenderWrapper::getInstance()->send(message);
}

int FriendSenders::sendGetFriendRole(uint32_t id) {
    brel::C2S_GetFriendRole message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int FriendSenders::sendLeaveMessage(uint32_t id, const std::string& text) {
    brel::C2S_LeaveMessage message;
    message.set_id(id);
    message.set_text(text);
    return SenderWrapper::getInstance()->send(message);
}

int FriendSenders::sendGetArenaRoleLineUp(uint32_t id) {
    brel::C2S_GetArenaRoleLineUp message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}
