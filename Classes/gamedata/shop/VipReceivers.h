#pragma once

class MessageDispatcher;

// The VIP status, the VIP shop's boxes and the daily VIP box.
namespace GameHandler {

void recvBuyVipBox(const char* body, int length);
void recvGetVipDailyBox(const char* body, int length);
void recvVipStatus(const char* body, int length);

}  // namespace GameHandler

// Also puts in place the VIP shop's sale window (activity flag 999002) and the extra daily item uses.
void registerVipReceivers(MessageDispatcher& dispatcher);
