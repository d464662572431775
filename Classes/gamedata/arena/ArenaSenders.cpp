#include "ArenaSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int ArenaSenders::sendGetArenaRole() {
    brel::C2S_GetArenaRole message;
    return SenderWrapper::getInstance()->send(message);
}

int ArenaSenders::sendArena(uint32_t role_id) {
    brel::C2S_Arena message;
    message.set_role_id(role_id);
    return SenderWrapper::getInstance()->send(message);
}

int ArenaSenders::sendReceiveArenaAward() {
    brel::C2S_ReceiveArenaAward message;
    return SenderWrapper::getInstance()->send(message);
}

int ArenaSenders::sendGetRanking() {
    brel::C2S_GetRanking message;
    return SenderWrapper::getInstance()->send(message);
}

int ArenaSenders::sendGetArenaAward() {
    brel::C2S_GetArenaAward message;
    return SenderWrapper::getInstance()->send(message);
}

int ArenaSenders::sendGetRemainingArenaAwardDuration() {
    brel::C2S_GetRemainingArenaAwardDuration message;
    return SenderWrapper::getInstance()->send(message);
}

int ArenaSenders::sendGetResetArenaCooldownPrice() {
    brel::C2S_GetResetArenaCooldownPrice message;
    return SenderWrapper::getInstance()->send(message);
}

int ArenaSenders::sendResetArenaCooldown() {
    brel::C2S_ResetArenaCooldown message;
    return SenderWrapper::getInstance()->send(message);
}
