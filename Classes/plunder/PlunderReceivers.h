#pragma once

class MessageDispatcher;

// The players to raid: the challenge list (also built by the battle pages themselves), the search
// by name, the raid itself, and the players who raided the player, a page at a time.
namespace GameHandler {

void onGetChallengeRole(const char* body, int length);
void recvChallenge(const char* body, int length);
void recvSearchChallengeRole(const char* body, int length);
void recvGetEnemyRole(const char* body, int length);

}  // namespace GameHandler

void registerPlunderReceivers(MessageDispatcher& dispatcher);
