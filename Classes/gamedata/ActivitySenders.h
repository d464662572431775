#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/ActivityReceivers.cpp read.
class ActivitySenders {
public:
    static int sendFinishActivity(uint32_t activity_info_id);
    static int sendGetActivityFlags();
    static int sendGetActivityNotify();
    // The rotary table's state (gamedata/activities/TurnTableReceivers.cpp): its score shows in the info bar.
    static int sendGetTurnTableInfo(uint32_t type);
};
