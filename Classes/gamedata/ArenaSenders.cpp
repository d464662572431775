#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/ArenaReceivers.cpp read.

int SenderWrapper::sendGetArenaRole() {
    brel::C2S_GetArenaRole message;
    return send(brel::ID_C2S_GetArenaRole, message);
}

int SenderWrapper::sendArena(uint32_t role_id) {
    brel::C2S_Arena message;
    message.set_role_id(role_id);
    return send(brel::ID_C2S_Arena, message);
}

int SenderWrapper::sendReceiveArenaAward() {
    brel::C2S_ReceiveArenaAward message;
    return send(brel::ID_C2S_ReceiveArenaAward, message);
}

int SenderWrapper::sendGetRanking() {
    brel::C2S_GetRanking message;
    return send(brel::ID_C2S_GetRanking, message);
}

int SenderWrapper::sendGetArenaAward() {
    brel::C2S_GetArenaAward message;
    return send(brel::ID_C2S_GetArenaAward, message);
}

int SenderWrapper::sendGetRemainingArenaAwardDuration() {
    brel::C2S_GetRemainingArenaAwardDuration message;
    return send(brel::ID_C2S_GetRemainingArenaAwardDuration, message);
}

int SenderWrapper::sendGetResetArenaCooldownPrice() {
    brel::C2S_GetResetArenaCooldownPrice message;
    return send(brel::ID_C2S_GetResetArenaCooldownPrice, message);
}

int SenderWrapper::sendResetArenaCooldown() {
    brel::C2S_ResetArenaCooldown message;
    return send(brel::ID_C2S_ResetArenaCooldown, message);
}
