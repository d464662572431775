#pragma once

#include <cstdint>
#include <string>

#include "MessageDispatcherReceivers.h"

// The dispatcher's view of the game configuration: the chosen server and the listed servers'
// addresses, read from GameConfig at each call.
class GameServerDirectory : public IGameServerDirectory {
public:
    static GameServerDirectory* getInstance();

    uint32_t getDefaultServerId() override;
    int getServerHostPort(uint32_t serverId, std::string& host, uint16_t& port) override;
};
