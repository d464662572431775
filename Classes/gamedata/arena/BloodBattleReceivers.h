#pragma once

class MessageDispatcher;

// Both variants of the blood battle: the run, the buff chosen, the ranking and fought battles.
namespace GameHandler {

void recvDeadBattleInfo(const char* body, int length);
void recvDeadBattleInfoEx(const char* body, int length);
void recvSetDeadBattleBuffId(const char* body, int length);
void recvSetDeadBattleBuffIdEx(const char* body, int length);
void recvDeadBattleSort(const char* body, int length);
void recvDeadBattleResult(const char* body, int length);
void recvDeadBattleResultEx(const char* body, int length);
void recvUseDeadBattleBraveToken(const char* body, int length);

}  // namespace GameHandler

void registerBloodBattleReceivers(MessageDispatcher& dispatcher);
