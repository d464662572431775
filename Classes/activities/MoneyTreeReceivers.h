#pragma once

class MessageDispatcher;

// The money trees: their reports, a watering given and the gold collected. Each makes the
// activity badges count the waterings left again.
namespace GameHandler {

void recvGetMoneyTreeInfo(const char* body, int length);
void recvWaterMoneyTree(const char* body, int length);
void recvGetMoneyTreeAward(const char* body, int length);

}  // namespace GameHandler

// Also lets the activity badges read the waterings left.
void registerMoneyTreeReceivers(MessageDispatcher& dispatcher);
