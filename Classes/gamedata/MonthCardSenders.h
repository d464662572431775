#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/MonthCardReceivers.cpp
// read.
class MonthCardSenders {
public:
    static int sendGetMonthCardConfig();
    static int sendBuyMonthCard(uint32_t month_card_id);
    static int sendGetAwardMonthCard();
};
