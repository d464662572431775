#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/VipReceivers.cpp read.

int SenderWrapper::sendBuyVipBox(uint32_t vip_store_id) {
    brel::C2S_BuyVipBox message;
    message.set_vip_store_id(vip_store_id);
    return send(brel::ID_C2S_BuyVipBox, message);
}

int SenderWrapper::sendGetVipDailyBox(uint32_t box_id) {
    brel::C2S_GetVipDailyBox message;
    message.set_box_id(box_id);
    return send(brel::ID_C2S_GetVipDailyBox, message);
}

int SenderWrapper::sendVipStatus() {
    brel::C2S_VipStatus message;
    return send(brel::ID_C2S_VipStatus, message);
}
