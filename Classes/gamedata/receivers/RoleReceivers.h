#pragma once

class MessageDispatcher;

// The role, refresh, clock, guide and account replies.
namespace GameHandler {

void recvFlush(const char* body, int length);
void recvGetRole(const char* body, int length);
void recvGetFightRole(const char* body, int length);
void recvGetRemainingDuration(const char* body, int length);
void recvGuide(const char* body, int length);
void recvGetTime(const char* body, int length);
void recvProcessOrder(const char* body, int length);
void recvProcessAppGift(const char* body, int length);
void recvGetExtraServerStatus(const char* body, int length);
void recvSubmitBug(const char* body, int length);
void recvChangeName(const char* body, int length);
void recvAddMaxCardSize(const char* body, int length);

}  // namespace GameHandler

void registerRoleReceivers(MessageDispatcher& dispatcher);
