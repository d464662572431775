#include "RoleSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int RoleSenders::sendFlush(uint32_t mask) {
    brel::C2S_Flush message;
    message.set_is_get_role(mask & 1u);
    message.set_is_get_card(mask & 2u);
    message.set_is_get_slot(mask & 4u);
    message.set_is_get_item(mask & 8u);
    message.set_is_get_mail(mask & 16u);
    message.set_is_get_arena(mask & 32u);
    message.set_is_get_activity(mask & 64u);
    return SenderWrapper::getInstance()->send(message);
}

int RoleSenders::sendGetRemainingDuration() {
    brel::C2S_GetRemainingDuration message;
    return SenderWrapper::getInstance()->send(message);
}

int RoleSenders::sendGuide(uint32_t guide_info_id, uint32_t guide_group_id) {
    brel::C2S_Guide message;
    message.set_guide_info_id(guide_info_id);
    message.set_guide_group_id(guide_group_id);
    return SenderWrapper::getInstance()->send(message);
}

int RoleSenders::sendGetTime() {
    brel::C2S_GetTime message;
    return SenderWrapper::getInstance()->send(message);
}

int RoleSenders::sendGetExtraServerStatus() {
    brel::C2S_GetExtraServerStatus message;
    return SenderWrapper::getInstance()->send(message);
}

int RoleSenders::sendSubmitBug(const std::string& content) {
    brel::C2S_SubmitBug message;
    message.set_content(content);
    return SenderWrapper::getInstance()->send(message);
}

int RoleSenders::sendChangeName(const char* name, uint32_t item_id) {
    brel::C2S_ChangeName message;
    message.set_name(name);
    message.set_item_id(item_id);
    return SenderWrapper::getInstance()->send(message);
}

int RoleSenders::sendAddMaxCardSize() {
    brel::C2S_AddMaxCardSize message;
    return SenderWrapper::getInstance()->send(message);
}
