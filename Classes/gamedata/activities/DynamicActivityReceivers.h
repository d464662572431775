#pragma once

class MessageDispatcher;

// The configurable activities: their list, details, branch counters and claims.
namespace GameHandler {

void recvEnterActivitiesUI(const char* body, int length);
void recvEnterActivityUI(const char* body, int length);
void recvConfigurableActivityState(const char* body, int length);
void recvGetConfigurableActivityReward(const char* body, int length);

}  // namespace GameHandler

void registerDynamicActivityReceivers(MessageDispatcher& dispatcher);
