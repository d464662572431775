#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/ShopReceivers.cpp read.

int SenderWrapper::sendGetShopOnsale() {
    brel::C2S_GetShopOnsale message;
    return send(brel::ID_C2S_GetShopOnsale, message);
}

int SenderWrapper::sendGetOrders() {
    brel::C2S_GetOrders message;
    return send(brel::ID_C2S_GetOrders, message);
}
