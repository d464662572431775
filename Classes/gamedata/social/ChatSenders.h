#pragma once

#include <cstdint>
#include <string>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/ChatReceivers.cpp read.
class ChatSenders {
public:
    static int sendChat_Request(uint32_t type, const std::string& content, const char* reciver);
};
