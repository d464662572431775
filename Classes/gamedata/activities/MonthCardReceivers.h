#pragma once

class MessageDispatcher;

// The month card: its offers, the purchase and the daily award.
namespace GameHandler {

void recvGetMonthCardConfig(const char* body, int length);
void recvBuyMonthCard(const char* body, int length);
void recvGetAwardMonthCard(const char* body, int length);

}  // namespace GameHandler

void registerMonthCardReceivers(MessageDispatcher& dispatcher);
