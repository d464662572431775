#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/GuardGodnessReceivers.cpp
// read.
class GuardGodnessSenders {
public:
    static int sendEnterGGBattleUI();
    static int sendGetGGBattleNext(uint32_t info_id);
    static int sendCallGGBattleBoss(uint32_t info_id);
    static int sendSetGGBattleMonster(uint32_t info_id, uint32_t is_double);
};
