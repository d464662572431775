#pragma once

#include <cstdint>
#include <vector>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/MoneyTreeReceivers.cpp
// read.
class MoneyTreeSenders {
public:
    static int sendGetMoneyTreeInfo(const std::vector<uint32_t>& role_id);
    static int sendWaterMoneyTree(uint32_t dst_role_id);
    static int sendGetMoneyTreeAward();
};
