#pragma once

class MessageDispatcher;

// The handbook entries the player has collected.
namespace GameHandler {

void recvGetHandbook(const char* body, int length);
void recvAddHandbook(const char* body, int length);

}  // namespace GameHandler

void registerHandbookReceivers(MessageDispatcher& dispatcher);
