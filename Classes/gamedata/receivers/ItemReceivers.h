#pragma once

class MessageDispatcher;

// The item list, purchase, item-use and book-synthesis replies.
namespace GameHandler {

void recvGetItem(const char* body, int length);
void recvSetItem(const char* body, int length);
void recvAddItem(const char* body, int length);
void recvDelItem(const char* body, int length);
void recvPurchaseSaleItem(const char* body, int length);
void recvPurchaseItem(const char* body, int length);
void recvUseItem(const char* body, int length);
void recvStartSynthesis(const char* body, int length);
void recvEndSynthesis(const char* body, int length);
void recvGetSynthesis(const char* body, int length);
void recvBuyDailyGift(const char* body, int length);

}  // namespace GameHandler

void registerItemReceivers(MessageDispatcher& dispatcher);
