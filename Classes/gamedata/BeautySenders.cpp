#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/BeautyReceivers.cpp read.

int SenderWrapper::sendGetBeautyList() {
    brel::C2S_GetBeautyList message;
    return send(brel::ID_C2S_GetBeautyList, message);
}

int SenderWrapper::sendPlayBeauty(uint32_t id) {
    brel::C2S_PlayBeauty message;
    message.set_id(id);
    return send(brel::ID_C2S_PlayBeauty, message);
}

int SenderWrapper::sendUseBeautyNice(uint32_t item_id) {
    brel::C2S_UseBeautyNice message;
    message.set_item_id(item_id);
    return send(brel::ID_C2S_UseBeautyNice, message);
}

int SenderWrapper::sendLevelupBeauty(uint32_t id, uint32_t itemId) {
    brel::C2S_LevelupBeauty message;
    message.set_id(id);
    message.set_itemid(itemId);
    return send(brel::ID_C2S_LevelupBeauty, message);
}

int SenderWrapper::sendLoveBeauty(uint32_t id, uint32_t item_id, uint32_t extra_item_id) {
    brel::C2S_LoveBeauty message;
    message.set_id(id);
    message.set_item_id(item_id);
    message.set_extra_item_id(extra_item_id);
    return send(brel::ID_C2S_LoveBeauty, message);
}

int SenderWrapper::sendOpenBeauty(uint32_t info_id, uint32_t type) {
    brel::C2S_OpenBeauty message;
    message.set_info_id(info_id);
    message.set_type(type);
    return send(brel::ID_C2S_OpenBeauty, message);
}

int SenderWrapper::sendBeautyRankSort() {
    brel::C2S_BeautyRankSort message;
    return send(brel::ID_C2S_BeautyRankSort, message);
}
