#pragma once

class MessageDispatcher;

// The shop's rebate windows and the day's item uses, and the order history.
namespace GameHandler {

void recvGetShopOnsale(const char* body, int length);
void recvGetOrders(const char* body, int length);

}  // namespace GameHandler

void registerShopReceivers(MessageDispatcher& dispatcher);
