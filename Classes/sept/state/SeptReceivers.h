#pragma once

class MessageDispatcher;

// The clan: creating and joining one, the clan list, the player's clan and its members, the
// officers' administration, leaving, the clan tasks and events and the create cool-down.
namespace GameHandler {

void recvCreateSept(const char* body, int length);
void recvRequestAddSept(const char* body, int length);
void recvConfirmAddSept(const char* body, int length);
void recvGetSeptList(const char* body, int length);
void recvLookSeptInfo(const char* body, int length);
void recvFindSeptByName(const char* body, int length);
void recvGetCreateSeptColdDownTime(const char* body, int length);
void recvSept(const char* body, int length);
void recvGetSeptMemberList(const char* body, int length);
void recvGetNotify(const char* body, int length);
void recvUpLevel(const char* body, int length);
void recvGrantContribute(const char* body, int length);
void recvSetPosition(const char* body, int length);
void recvResetPosition(const char* body, int length);
void recvChangeMaster(const char* body, int length);
void recvDeleteMember(const char* body, int length);
void recvDisband(const char* body, int length);
void recvSetNotify(const char* body, int length);
void recvQuitSept(const char* body, int length);
void recvDonateGoldBlock(const char* body, int length);
void recvGetSeptBattleMoney(const char* body, int length);
void recvGetSeptTask(const char* body, int length);
void recvSetSeptTask(const char* body, int length);
void recvAddSeptTask(const char* body, int length);
void recvExecuteSeptTask(const char* body, int length);
void recvGetResetSeptTaskPrice(const char* body, int length);
void recvResetSeptTask(const char* body, int length);
void recvMemberResetSeptTask(const char* body, int length);
void recvResetSeptTaskNotify(const char* body, int length);
void recvGetSeptEventList(const char* body, int length);

}  // namespace GameHandler

// Also lets the clan store follow the role's count-downs.
void registerSeptReceivers(MessageDispatcher& dispatcher);
