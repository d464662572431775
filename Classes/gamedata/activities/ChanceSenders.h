#pragma once

#include <cstdint>
#include <string>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/ChanceReceivers.cpp read.
class ChanceSenders {
public:
    static int sendDrawCard(uint32_t draw_info_id, uint32_t draw_type);
    static int sendUseActiviteCode(const std::string& code);
    static int sendOpenTreasureBox(uint32_t item_id, uint32_t material_id);
};
