#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/BeautyReceivers.cpp read.
class BeautySenders {
public:
    static int sendGetBeautyList();
    static int sendPlayBeauty(uint32_t id);
    static int sendUseBeautyNice(uint32_t item_id);
    static int sendLevelupBeauty(uint32_t id, uint32_t itemId);
    static int sendLoveBeauty(uint32_t id, uint32_t item_id, uint32_t extra_item_id);
    static int sendOpenBeauty(uint32_t info_id, uint32_t type);
    static int sendBeautyRankSort();
};
