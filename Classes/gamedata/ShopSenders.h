#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/ShopReceivers.cpp read.
class ShopSenders {
public:
    static int sendGetShopOnsale();
    static int sendGetOrders();
};
