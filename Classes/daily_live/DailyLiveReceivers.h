#pragma once

class MessageDispatcher;

// The daily activity: the day's state and the claims of its award boxes.
namespace GameHandler {

void recvGetDailyLive(const char* body, int length);
void recvGetDailyLiveAward(const char* body, int length);

}  // namespace GameHandler

void registerDailyLiveReceivers(MessageDispatcher& dispatcher);
