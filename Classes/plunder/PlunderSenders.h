#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of PlunderReceivers.cpp read.
class PlunderSenders {
public:
    static int sendGetChallengeRole(uint32_t begin_index, uint32_t end_index);
    static int sendSearchChallengeRole(const char* name);
    static int sendGetEnemyRole(uint32_t begin_index, uint32_t end_index);
};
