#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/WorldBossReceivers.cpp
// read.
class WorldBossSenders {
public:
    static int sendGetWorldBossBattleInfo();
    static int sendKillWorldBossBattle(uint32_t kill_type);
    static int sendGetWorldBossBattleStatic();
    static int sendGetWorldBossBattleLastAward();
};
