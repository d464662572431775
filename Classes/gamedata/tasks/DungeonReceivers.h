#pragma once

class MessageDispatcher;

// The copy lists, their changes, the fought copies, the reset price and the reset, of the normal
// and the elite copies.
namespace GameHandler {

void recvGetDungeon(const char* body, int length);
void recvAddDungeon(const char* body, int length);
void recvSetDungeon(const char* body, int length);
void recvGetResetDungeonPrice(const char* body, int length);
void recvExecuteDungeon(const char* body, int length);
void recvResetDungeon(const char* body, int length);
void recvGetDungeonEx(const char* body, int length);
void recvAddDungeonEx(const char* body, int length);
void recvSetDungeonEx(const char* body, int length);
void recvGetResetDungeonPriceEx(const char* body, int length);
void recvExecuteDungeonEx(const char* body, int length);
void recvResetDungeonEx(const char* body, int length);

}  // namespace GameHandler

void registerDungeonReceivers(MessageDispatcher& dispatcher);
