#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/TurnTableReceivers.cpp
// read.
class TurnTableSenders {
public:
    static int sendGetTurnTableInfo(uint32_t type);
    static int sendRefreshTurnTableInfo(uint32_t type);
    static int sendDrawTurnTableInfo(uint32_t type, uint32_t draw_type, uint32_t item_id);
};
