#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of rank/RankReceivers.cpp read, asked
// for by another feature (the cost ranking dialog), so kept below the features.
class CostRankSenders {
public:
    static int sendCostSortList();
};
