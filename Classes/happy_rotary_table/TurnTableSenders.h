#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/TurnTableReceivers.cpp
// read. The table's state itself is asked for at start-up too, so its request is ActivitySenders'.
class TurnTableSenders {
public:
    static int sendRefreshTurnTableInfo(uint32_t type);
    static int sendDrawTurnTableInfo(uint32_t type, uint32_t draw_type, uint32_t item_id);
};
