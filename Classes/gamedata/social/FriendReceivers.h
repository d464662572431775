#pragma once

class MessageDispatcher;

// The friend list, friend requests and suggestions, other players' line-ups and messages to friends.
namespace GameHandler {

void recvGetFriendList(const char* body, int length);
void recvRequestAddFriend(const char* body, int length);
void recvRequestDeleteFriend(const char* body, int length);
void recvConfirmAddFriend(const char* body, int length);
void recvAddFriend(const char* body, int length);
void recvDeleteFriend(const char* body, int length);
void recvSearchFriend(const char* body, int length);
void recvGetSearchFriendList(const char* body, int length);
void recvGetFriendRole(const char* body, int length);
void recvLeaveMessage(const char* body, int length);
// An arena opponent's line-up, shown with the same record as a friend's.
void recvGetArenaRoleLineUp(const char* body, int length);

}  // namespace GameHandler

void registerFriendReceivers(MessageDispatcher& dispatcher);
