#ifndef CLASSES_DATA_SERVERCFGDATA_H
#define CLASSES_DATA_SERVERCFGDATA_H

#include <cstdint>
#include <string>

// One game server of the server list.
struct ServerCfgData {
    int id = 0;
    // The numeric address, at most 15 characters.
    char ip[16] = {};
    uint16_t port = 0;
    std::string url;
    std::string name;
    std::string login_url;
    int state = 0;
    uint32_t flag = 0;
    bool resolved = false;
};

#endif
