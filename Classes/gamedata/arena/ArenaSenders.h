#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/ArenaReceivers.cpp read.
class ArenaSenders {
public:
    static int sendGetArenaRole();
    static int sendArena(uint32_t role_id);
    static int sendReceiveArenaAward();
    static int sendGetRanking();
    static int sendGetArenaAward();
    static int sendGetRemainingArenaAwardDuration();
    static int sendGetResetArenaCooldownPrice();
    static int sendResetArenaCooldown();
};
