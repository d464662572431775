#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/BloodBattleReceivers.cpp
// read.
class BloodBattleSenders {
public:
    static int sendEnterDeadBattleUI();
    static int sendSetDeadBattleBuffId(uint32_t id);
    static int sendSetDeadBattleMonster(uint32_t id, uint32_t level);
    static int sendDeadBattleSort();
    static int sendUseDeadBattleBraveToken(uint32_t item_id);
    static int sendEnterDeadBattleUIEx();
    static int sendSetDeadBattleBuffIdEx(uint32_t id);
    static int sendSetDeadBattleMonsterEx(uint32_t id, uint32_t level);
};
