#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/DungeonReceivers.cpp read.

int SenderWrapper::sendGetDungeon() {
    brel::C2S_GetDungeon message;
    return send(brel::ID_C2S_GetDungeon, message);
}

int SenderWrapper::sendExecuteDungeon(uint32_t id) {
    brel::C2S_ExecuteDungeon message;
    message.set_id(id);
    return send(brel::ID_C2S_ExecuteDungeon, message);
}

int SenderWrapper::sendGetResetDungeonPrice() {
    brel::C2S_GetResetDungeonPrice message;
    return send(brel::ID_C2S_GetResetDungeonPrice, message);
}

int SenderWrapper::sendResetDungeon() {
    brel::C2S_ResetDungeon message;
    return send(brel::ID_C2S_ResetDungeon, message);
}

int SenderWrapper::sendGetDungeonEx() {
    brel::C2S_GetDungeonEx message;
    return send(brel::ID_C2S_GetDungeonEx, message);
}

int SenderWrapper::sendExecuteDungeonEx(uint32_t id) {
    brel::C2S_ExecuteDungeonEx message;
    message.set_id(id);
    return send(brel::ID_C2S_ExecuteDungeonEx, message);
}

int SenderWrapper::sendGetResetDungeonPriceEx() {
    brel::C2S_GetResetDungeonPriceEx message;
    return send(brel::ID_C2S_GetResetDungeonPriceEx, message);
}

int SenderWrapper::sendResetDungeonEx() {
    brel::C2S_ResetDungeonEx message;
    return send(brel::ID_C2S_ResetDungeonEx, message);
}
