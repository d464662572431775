#pragma once

class MessageDispatcher;

// The VIP status, the VIP shop's boxes and the daily VIP box.
namespace GameHandler {

void recvBuyVipBox(const char* body, int length);
void recvGetVipDailyBox(const char* body, int length);
void recvVipStatus(const char* body, int length);

}  // namespace GameHandler

void registerVipReceivers(MessageDispatcher& dispatcher);
