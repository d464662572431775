#pragma once

class MessageDispatcher;

// Rewards that are not bought: achievements, the login draw, the award module's goal list and
// claims, and the seven-day gifts. These only
// hand the pages what was won; the role, card and item messages change the player's state.
namespace GameHandler {

void recvGetAchievement(const char* body, int length);
void recvAddAchievement(const char* body, int length);
void recvGetAchievementAward(const char* body, int length);
void recvReceiveAchievementAward(const char* body, int length);
void recvLoginReward(const char* body, int length);
void recvLoginRewardBranch(const char* body, int length);
void recvGetAwardModuleList(const char* body, int length);
void recvReceiveAwardModuleAward(const char* body, int length);
void recvGetSevendayGiftList(const char* body, int length);
void recvReceiveSevendayGift(const char* body, int length);

}  // namespace GameHandler

void registerRewardReceivers(MessageDispatcher& dispatcher);
