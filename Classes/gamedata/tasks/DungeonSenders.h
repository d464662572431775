#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/DungeonReceivers.cpp read.
class DungeonSenders {
public:
    static int sendGetDungeon();
    static int sendExecuteDungeon(uint32_t id);
    static int sendGetResetDungeonPrice();
    static int sendResetDungeon();
    static int sendGetDungeonEx();
    static int sendExecuteDungeonEx(uint32_t id);
    static int sendGetResetDungeonPriceEx();
    static int sendResetDungeonEx();
};
