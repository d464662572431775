#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/RankActivityReceivers.cpp
// read.
class RankActivitySenders {
public:
    static int sendGetRankActivity();
    static int sendReceiveRankActivityAward(uint32_t id, uint32_t branch_id);
};
