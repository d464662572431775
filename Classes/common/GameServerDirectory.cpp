#include "GameServerDirectory.h"

#include "GameConfig.h"

GameServerDirectory* GameServerDirectory::getInstance() {
    static GameServerDirectory directory;
    return &directory;
}

uint32_t GameServerDirectory::getDefaultServerId() { return GameConfig::getInstance()->getDefaultServerId(); }

int GameServerDirectory::getServerHostPort(uint32_t serverId, std::string& host, uint16_t& port) {
    return GameConfig::getInstance()->getServerHostPort(serverId, host, port);
}
