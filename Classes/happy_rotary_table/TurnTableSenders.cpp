#include "TurnTableSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int TurnTableSenders::sendRefreshTurnTableInfo(uint32_t type) {
    brel::C2S_RefreshTurnTableInfo message;
    message.set_type(type);
    return SenderWrapper::getInstance()->send(message);
}

int TurnTableSenders::sendDrawTurnTableInfo(uint32_t type, uint32_t draw_type, uint32_t item_id) {
    brel::C2S_DrawTurnTableInfo message;
    message.set_type(type);
    message.set_draw_type(draw_type);
    message.set_item_id(item_id);
    return SenderWrapper::getInstance()->send(message);
}
