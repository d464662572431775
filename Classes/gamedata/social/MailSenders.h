#pragma once

#include <cstdint>
#include <vector>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/MailReceivers.cpp read.
class MailSenders {
public:
    static int sendGetMail(const std::vector<uint32_t>& id);
    static int sendReadMail(const std::vector<uint32_t>& id);
    static int sendProcessMail(uint32_t id);
};
