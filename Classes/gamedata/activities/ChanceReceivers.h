#pragma once

class MessageDispatcher;

// The card draw and the treasure box: what the player won, for the pages.
namespace GameHandler {

void recvDrawCard(const char* body, int length);
void recvOpenTreasureBox(const char* body, int length);

}  // namespace GameHandler

void registerChanceReceivers(MessageDispatcher& dispatcher);
