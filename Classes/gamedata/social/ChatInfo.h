#pragma once

#include <string>

#include "cocoa/CCObject.h"

namespace brel {
class S2C_Chat;
}

// One chat message as it came, in its own words (no markup).
class ChatInfo : public engine::CCObject {
public:
    static ChatInfo* create(const brel::S2C_Chat& message);

    int type = 0;
    std::string sender;
    std::string receiver;
    std::string content;
    int sender_id = 0;
    int default_avatar_id = 0;
    int sender_vip = 0;
    int receiver_vip = 0;
};
