#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of DailyLiveReceivers.cpp read.
class DailyLiveSenders {
public:
    static int sendGetDailyLiveAward(uint32_t daily_award_id);
};
