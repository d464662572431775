#pragma once

class MessageDispatcher;

// The ranking activities and their claims.
namespace GameHandler {

void recvGetRankActivity(const char* body, int length);
void recvReceiveRankActivityAward(const char* body, int length);

}  // namespace GameHandler

void registerRankActivityReceivers(MessageDispatcher& dispatcher);
