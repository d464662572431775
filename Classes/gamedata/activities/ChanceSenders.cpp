#include "ChanceSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int ChanceSenders::sendDrawCard(uint32_t draw_info_id, uint32_t draw_type) {
    brel::C2S_DrawCard message;
    message.set_draw_info_id(draw_info_id);
    message.set_draw_type(draw_type);
    return SenderWrapper::getInstance()->send(brel::ID_C2S_DrawCard, message);
}

int ChanceSenders::sendUseActiviteCode(const std::string& code) {
    brel::C2S_UseActiviteCode message;
    message.set_code(code);
    return SenderWrapper::getInstance()->send(brel::ID_C2S_UseActiviteCode, message);
}

int ChanceSenders::sendOpenTreasureBox(uint32_t item_id, uint32_t material_id) {
    brel::C2S_OpenTreasureBox message;
    message.set_item_id(item_id);
    message.set_material_id(material_id);
    return SenderWrapper::getInstance()->send(brel::ID_C2S_OpenTreasureBox, message);
}
