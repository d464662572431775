#include "VipSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int VipSenders::sendBuyVipBox(uint32_t vip_store_id) {
    brel::C2S_BuyVipBox message;
    message.set_vip_store_id(vip_store_id);
    return SenderWrapper::getInstance()->send(message);
}

int VipSenders::sendGetVipDailyBox(uint32_t box_id) {
    brel::C2S_GetVipDailyBox message;
    message.set_box_id(box_id);
    return SenderWrapper::getInstance()->send(message);
}

int VipSenders::sendVipStatus() {
    brel::C2S_VipStatus message;
    return SenderWrapper::getInstance()->send(message);
}
