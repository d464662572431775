#pragma once

class MessageDispatcher;

// The level and clan rankings.
namespace GameHandler {

void recvRoleLevelRankSort(const char* body, int length);
void recvGetSeptSort(const char* body, int length);

}  // namespace GameHandler

void registerRankReceivers(MessageDispatcher& dispatcher);
