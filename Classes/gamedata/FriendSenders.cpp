#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/FriendReceivers.cpp read.

int SenderWrapper::sendGetFriendList() {
    brel::C2S_GetFriendList message;
    return send(brel::ID_C2S_GetFriendList, message);
}

int SenderWrapper::sendRequestAddFriend(uint32_t id, const std::string& text) {
    brel::C2S_RequestAddFriend message;
    message.set_id(id);
    message.set_text(text);
    return send(brel::ID_C2S_RequestAddFriend, message);
}

int SenderWrapper::sendRequestDeleteFriend(uint32_t id) {
    brel::C2S_RequestDeleteFriend message;
    message.set_id(id);
    return send(brel::ID_C2S_RequestDeleteFriend, message);
}

int SenderWrapper::sendConfirmAddFriend(uint32_t id, bool accept) {
    brel::C2S_ConfirmAddFriend message;
    message.set_id(id);
    message.set_accept(accept);
    return send(brel::ID_C2S_ConfirmAddFriend, message);
}

int SenderWrapper::sendSearchFriend(const std::string& name) {
    brel::C2S_SearchFriend message;
    message.set_name(name);
    return send(brel::ID_C2S_SearchFriend, message);
}

int SenderWrapper::sendGetSearchFriendList(uint32_t begin_index, uint32_t end_index) {
    brel::C2S_GetSearchFriendList message;
    message.set_begin_index(begin_index);
    message.set_end_index(end_index);
    return send(brel::ID_C2S_GetSearchFriendList, message);
}

int SenderWrapper::sendGetFriendRole(uint32_t id) {
    brel::C2S_GetFriendRole message;
    message.set_id(id);
    return send(brel::ID_C2S_GetFriendRole, message);
}

int SenderWrapper::sendLeaveMessage(uint32_t id, const std::string& text) {
    brel::C2S_LeaveMessage message;
    message.set_id(id);
    message.set_text(text);
    return send(brel::ID_C2S_LeaveMessage, message);
}

int SenderWrapper::sendGetArenaRoleLineUp(uint32_t id) {
    brel::C2S_GetArenaRoleLineUp message;
    message.set_id(id);
    return send(brel::ID_C2S_GetArenaRoleLineUp, message);
}
