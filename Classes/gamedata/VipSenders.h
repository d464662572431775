#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/VipReceivers.cpp read.
class VipSenders {
public:
    static int sendBuyVipBox(uint32_t vip_store_id);
    static int sendGetVipDailyBox(uint32_t box_id);
    static int sendVipStatus();
};
