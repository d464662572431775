#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of daily_live/DailyLiveReceivers.cpp
// read, sent by the start-up burst of the game handler, so kept below the features.
class DailyLiveListSenders {
public:
    static int sendGetDailyLive();
};
