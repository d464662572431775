// SenderWrapper's senders defined in BeautySenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetBeautyList();
int sendPlayBeauty(uint32_t id);
int sendUseBeautyNice(uint32_t item_id);
int sendLevelupBeauty(uint32_t id, uint32_t itemId);
int sendLoveBeauty(uint32_t id, uint32_t item_id, uint32_t extra_item_id);
int sendOpenBeauty(uint32_t info_id, uint32_t type);
int sendBeautyRankSort();
