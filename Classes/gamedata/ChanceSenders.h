// SenderWrapper's senders defined in ChanceSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendDrawCard(uint32_t draw_info_id, uint32_t draw_type);
int sendUseActiviteCode(const std::string& code);
int sendOpenTreasureBox(uint32_t item_id, uint32_t material_id);
