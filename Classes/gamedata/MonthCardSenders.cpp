#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/MonthCardReceivers.cpp read.

int SenderWrapper::sendGetMonthCardConfig() {
    brel::C2S_GetMonthCardConfig message;
    return send(brel::ID_C2S_GetMonthCardConfig, message);
}

int SenderWrapper::sendBuyMonthCard(uint32_t month_card_id) {
    brel::C2S_BuyMonthCard message;
    message.set_month_card_id(month_card_id);
    return send(brel::ID_C2S_BuyMonthCard, message);
}

int SenderWrapper::sendGetAwardMonthCard() {
    brel::C2S_GetAwardMonthCard message;
    return send(brel::ID_C2S_GetAwardMonthCard, message);
}
