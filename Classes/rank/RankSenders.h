#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of RankReceivers.cpp read.
class RankSenders {
public:
    static int sendGetSeptSort();
    static int sendRoleLevelRankSort();
};
