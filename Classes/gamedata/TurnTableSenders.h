// SenderWrapper's senders defined in TurnTableSenders.cpp. The build gathers every library's *Senders.inc
// into the class body (SenderWrapper.h).
int sendGetTurnTableInfo(uint32_t type);
int sendRefreshTurnTableInfo(uint32_t type);
int sendDrawTurnTableInfo(uint32_t type, uint32_t draw_type, uint32_t item_id);
