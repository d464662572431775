#include "SeptSenders.h"

#include "SenderWrapper.h"

#include "SeptTaskDataManager.h"
#include "brel.pb.h"

int SeptSenders::sendCreateSept(const char* name, uint32_t type) {
    // Only GOLD and MONEY exist; any other value is refused instead of aborting in the setter.
    if (!brel::C2S_CreateSept_CreateSeptType_IsValid(static_cast<int>(type))) {
        SenderWrapper::getInstance()->header[1] = brel::ID_C2S_CreateSept;
        return 0;
    }
    brel::C2S_CreateSept message;
    message.set_name(name);
    message.set_type(static_cast<brel::C2S_CreateSept_CreateSeptType>(type));
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendRequestAddSept(const char* text, uint32_t id) {
    brel::C2S_RequestAddSept message;
    message.set_text(text);
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendConfirmAddSept(uint32_t id, bool accept) {
    brel::C2S_ConfirmAddSept message;
    message.set_id(id);
    message.set_accept(accept);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendGetSeptList(uint32_t start_index, uint32_t end_index) {
    brel::C2S_GetSeptList message;
    message.set_start_index(start_index);
    message.set_end_index(end_index);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendGetSeptMemberList(uint32_t start_index, uint32_t end_index, uint32_t type) {
    brel::C2S_GetSeptMemberList message;
    message.set_start_index(start_index);
    message.set_end_index(end_index);
    message.set_type(type);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendGetSeptTask() {
    brel::C2S_GetSeptTask message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendExecuteSeptTask(uint32_t id) {
    brel::C2S_ExecuteSeptTask message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendGetResetSeptTaskPrice() {
    brel::C2S_GetResetSeptTaskPrice message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendResetSeptTask() {
    brel::C2S_ResetSeptTask message;
    const int sent = SenderWrapper::getInstance()->send(message);
    if (sent) SeptTaskDataManager::getInstance()->setResetAsked(true);
    return sent;
}

int SeptSenders::sendMemberResetSeptTask() {
    brel::C2S_MemberResetSeptTask message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendUpLevel() {
    brel::C2S_UpLevel message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendGrantContribute(uint32_t master, uint32_t vice, uint32_t third, uint32_t fourth, uint32_t member) {
    brel::C2S_GrantContribute message;
    message.set_master(master);
    message.set_vice(vice);
    message.set_third(third);
    message.set_fourth(fourth);
    message.set_member(member);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendSetPosition(uint32_t id, uint32_t pos) {
    brel::C2S_SetPosition message;
    message.set_id(id);
    message.set_pos(pos);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendChangeMaster(uint32_t id) {
    brel::C2S_ChangeMaster message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendDisband() {
    brel::C2S_Disband message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendSetNotify(const char* notify) {
    brel::C2S_SetNotify message;
    message.set_notify(notify);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendDeleteMember(uint32_t id) {
    brel::C2S_DeleteMember message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendGetNotify() {
    brel::C2S_GetNotify message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendResetPosition(uint32_t id) {
    brel::C2S_ResetPosition message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendQuitSept() {
    brel::C2S_QuitSept message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendGetSeptEventList(uint32_t start_index, uint32_t end_index) {
    brel::C2S_GetSeptEventList message;
    message.set_start_index(start_index);
    message.set_end_index(end_index);
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendGetCreateSeptColdDownTime() {
    brel::C2S_GetCreateSeptColdDownTime message;
    return SenderWrapper::getInstance()->send(message);
}

int SeptSenders::sendDonateGoldBlock(uint32_t item_id, uint32_t item_size) {
    brel::C2S_DonateGoldBlock message;
    message.set_item_id(item_id);
    message.set_item_size(item_size);
    return SenderWrapper::getInstance()->send(message);
}
