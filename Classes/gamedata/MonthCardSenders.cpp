#include "MonthCardSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int MonthCardSenders::sendGetMonthCardConfig() {
    brel::C2S_GetMonthCardConfig message;
    return SenderWrapper::getInstance()->send(brel::ID_C2S_GetMonthCardConfig, message);
}

int MonthCardSenders::sendBuyMonthCard(uint32_t month_card_id) {
    brel::C2S_BuyMonthCard message;
    message.set_month_card_id(month_card_id);
    return SenderWrapper::getInstance()->send(brel::ID_C2S_BuyMonthCard, message);
}

int MonthCardSenders::sendGetAwardMonthCard() {
    brel::C2S_GetAwardMonthCard message;
    return SenderWrapper::getInstance()->send(brel::ID_C2S_GetAwardMonthCard, message);
}
