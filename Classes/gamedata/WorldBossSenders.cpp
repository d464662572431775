#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/WorldBossReceivers.cpp read.

int SenderWrapper::sendGetWorldBossBattleInfo() {
    brel::C2S_GetWorldBossBattleInfo message;
    return send(brel::ID_C2S_GetWorldBossBattleInfo, message);
}

int SenderWrapper::sendKillWorldBossBattle(uint32_t kill_type) {
    brel::C2S_KillWorldBossBattle message;
    message.set_kill_type(kill_type);
    return send(brel::ID_C2S_KillWorldBossBattle, message);
}

int SenderWrapper::sendGetWorldBossBattleStatic() {
    brel::C2S_GetWorldBossBattleStatic message;
    return send(brel::ID_C2S_GetWorldBossBattleStatic, message);
}

int SenderWrapper::sendGetWorldBossBattleLastAward() {
    brel::C2S_GetWorldBossBattleLastAward message;
    return send(brel::ID_C2S_GetWorldBossBattleLastAward, message);
}
