#include "WorldBossSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int WorldBossSenders::sendGetWorldBossBattleInfo() {
    brel::C2S_GetWorldBossBattleInfo message;
    return SenderWrapper::getInstance()->send(message);
}

int WorldBossSenders::sendKillWorldBossBattle(uint32_t kill_type) {
    brel::C2S_KillWorldBossBattle message;
    message.set_kill_type(kill_type);
    return SenderWrapper::getInstance()->send(message);
}

int WorldBossSenders::sendGetWorldBossBattleStatic() {
    brel::C2S_GetWorldBossBattleStatic message;
    return SenderWrapper::getInstance()->send(message);
}

int WorldBossSenders::sendGetWorldBossBattleLastAward() {
    brel::C2S_GetWorldBossBattleLastAward message;
    return SenderWrapper::getInstance()->send(message);
}
