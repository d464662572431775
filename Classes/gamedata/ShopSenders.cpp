#include "ShopSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int ShopSenders::sendGetShopOnsale() {
    brel::C2S_GetShopOnsale message;
    return SenderWrapper::getInstance()->send(message);
}

int ShopSenders::sendGetOrders() {
    brel::C2S_GetOrders message;
    return SenderWrapper::getInstance()->send(message);
}
