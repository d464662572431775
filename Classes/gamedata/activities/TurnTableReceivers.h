#pragma once

class MessageDispatcher;

// The rotary table: its lists, their refresh and the draws.
namespace GameHandler {

void recvGetTurnTableInfo(const char* body, int length);
void recvRefreshTurnTableInfo(const char* body, int length);
void recvDrawTurnTableInfo(const char* body, int length);

}  // namespace GameHandler

void registerTurnTableReceivers(MessageDispatcher& dispatcher);
