#pragma once

#include <cstdint>
#include <string>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/RoleReceivers.cpp read.
class RoleSenders {
public:
    static int sendFlush(uint32_t mask);
    static int sendGetRemainingDuration();
    static int sendGuide(uint32_t guide_info_id, uint32_t guide_group_id);
    static int sendGetTime();
    static int sendGetExtraServerStatus();
    static int sendSubmitBug(const std::string& content);
    static int sendChangeName(const char* name, uint32_t item_id);
    static int sendAddMaxCardSize();
};
