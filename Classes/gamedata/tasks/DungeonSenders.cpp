#include "DungeonSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int DungeonSenders::sendGetDungeon() {
    brel::C2S_GetDungeon message;
    return SenderWrapper::getInstance()->send(message);
}

int DungeonSenders::sendExecuteDungeon(uint32_t id) {
    brel::C2S_ExecuteDungeon message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int DungeonSenders::sendGetResetDungeonPrice() {
    brel::C2S_GetResetDungeonPrice message;
    return SenderWrapper::getInstance()->send(message);
}

int DungeonSenders::sendResetDungeon() {
    brel::C2S_ResetDungeon message;
    return SenderWrapper::getInstance()->send(message);
}

int DungeonSenders::sendGetDungeonEx() {
    brel::C2S_GetDungeonEx message;
    return SenderWrapper::getInstance()->send(message);
}

int DungeonSenders::sendExecuteDungeonEx(uint32_t id) {
    brel::C2S_ExecuteDungeonEx message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int DungeonSenders::sendGetResetDungeonPriceEx() {
    brel::C2S_GetResetDungeonPriceEx message;
    return SenderWrapper::getInstance()->send(message);
}

int DungeonSenders::sendResetDungeonEx() {
    brel::C2S_ResetDungeonEx message;
    return SenderWrapper::getInstance()->send(message);
}
