#pragma once

class MessageDispatcher;

// The card list, line-up slots and card operation replies.
namespace GameHandler {

void recvGetCard(const char* body, int length);
void recvGetSlotList(const char* body, int length);
void recvSetCard(const char* body, int length);
void recvAddCard(const char* body, int length);
void recvDelCard(const char* body, int length);
void recvStrengthenCard(const char* body, int length);
void recvReincarnate(const char* body, int length);
void recvEquipCard(const char* body, int length);
void recvUnequipCard(const char* body, int length);
void recvGetPickList(const char* body, int length);
void recvPick(const char* body, int length);
void recvCompound(const char* body, int length);
void recvExchangeFragment(const char* body, int length);
void recvExchangeCard(const char* body, int length);

}  // namespace GameHandler

void registerCardReceivers(MessageDispatcher& dispatcher);
