#pragma once

#include <cstdint>

class MessageDispatcher;

// The activity list, finished activities, activity time windows and the activity notice.
namespace GameHandler {

void recvGetActivity(const char* body, int length);
void recvAddActivity(const char* body, int length);
void recvDelActivity(const char* body, int length);
void recvFinishActivity(const char* body, int length);
void recvGetActivityFlags(const char* body, int length);
void recvGetActivityNotify(const char* body, int length);

// Where the time window of a flag that is no row of the activity table goes (the VIP gift window,
// the turn table's), put in place by the feature that keeps it.
using ActivityWindowSetter = void (*)(uint64_t startTime, uint64_t endTime);
void setActivityWindowSetter(uint32_t flagId, ActivityWindowSetter setter);
bool hasActivityWindowSetter(uint32_t flagId);

// What a notice of a type another store follows sets off (the world boss's asks for the battle),
// put in place by the store that follows it.
using ActivityNoticeReaction = void (*)();
void setActivityNoticeReaction(uint32_t type, ActivityNoticeReaction reaction);

}  // namespace GameHandler

void registerActivityReceivers(MessageDispatcher& dispatcher);
