#pragma once

class MessageDispatcher;

// The level, clan and spending rankings.
namespace GameHandler {

void recvRoleLevelRankSort(const char* body, int length);
void recvGetSeptSort(const char* body, int length);
void recvCostSortList(const char* body, int length);

}  // namespace GameHandler

void registerRankReceivers(MessageDispatcher& dispatcher);
