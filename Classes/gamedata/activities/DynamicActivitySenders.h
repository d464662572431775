#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of
// gamedata/DynamicActivityReceivers.cpp read.
class DynamicActivitySenders {
public:
    static int sendEnterActivitiesUI();
    static int sendEnterActivityUI(uint32_t id);
    static int sendConfigurableActivityState(uint32_t id);
    static int sendGetConfigurableActivityReward(uint32_t id, uint32_t branch_id);
};
