#include "BeautySenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int BeautySenders::sendGetBeautyList() {
    brel::C2S_GetBeautyList message;
    return SenderWrapper::getInstance()->send(message);
}

int BeautySenders::sendPlayBeauty(uint32_t id) {
    brel::C2S_PlayBeauty message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int BeautySenders::sendUseBeautyNice(uint32_t item_id) {
    brel::C2S_UseBeautyNice message;
    message.set_item_id(item_id);
    return SenderWrapper::getInstance()->send(message);
}

int BeautySenders::sendLevelupBeauty(uint32_t id, uint32_t itemId) {
    brel::C2S_LevelupBeauty message;
    message.set_id(id);
    message.set_itemid(itemId);
    return SenderWrapper::getInstance()->send(message);
}

int BeautySenders::sendLoveBeauty(uint32_t id, uint32_t item_id, uint32_t extra_item_id) {
    brel::C2S_LoveBeauty message;
    message.set_id(id);
    message.set_item_id(item_id);
    message.set_extra_item_id(extra_item_id);
    return SenderWrapper::getInstance()->send(message);
}

int BeautySenders::sendOpenBeauty(uint32_t info_id, uint32_t type) {
    brel::C2S_OpenBeauty message;
    message.set_info_id(info_id);
    message.set_type(type);
    return SenderWrapper::getInstance()->send(message);
}

int BeautySenders::sendBeautyRankSort() {
    brel::C2S_BeautyRankSort message;
    return SenderWrapper::getInstance()->send(message);
}
