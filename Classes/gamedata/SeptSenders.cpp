#include "SenderWrapper.h"

#include "SeptTaskDataManager.h"
#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/SeptReceivers.cpp read.

int SenderWrapper::sendCreateSept(const char* name, uint32_t type) {
    // Only GOLD and MONEY exist; any other value is refused instead of aborting in the setter.
    if (!brel::C2S_CreateSept_CreateSeptType_IsValid(static_cast<int>(type))) {
        header[1] = brel::ID_C2S_CreateSept;
        return 0;
    }
    brel::C2S_CreateSept message;
    message.set_name(name);
    message.set_type(static_cast<brel::C2S_CreateSept_CreateSeptType>(type));
    return send(brel::ID_C2S_CreateSept, message);
}

int SenderWrapper::sendRequestAddSept(const char* text, uint32_t id) {
    brel::C2S_RequestAddSept message;
    message.set_text(text);
    message.set_id(id);
    return send(brel::ID_C2S_RequestAddSept, message);
}

int SenderWrapper::sendConfirmAddSept(uint32_t id, bool accept) {
    brel::C2S_ConfirmAddSept message;
    message.set_id(id);
    message.set_accept(accept);
    return send(brel::ID_C2S_ConfirmAddSept, message);
}

int SenderWrapper::sendGetSeptList(uint32_t start_index, uint32_t end_index) {
    brel::C2S_GetSeptList message;
    message.set_start_index(start_index);
    message.set_end_index(end_index);
    return send(brel::ID_C2S_GetSeptList, message);
}

int SenderWrapper::sendGetSeptMemberList(uint32_t start_index, uint32_t end_index, uint32_t type) {
    brel::C2S_GetSeptMemberList message;
    message.set_start_index(start_index);
    message.set_end_index(end_index);
    message.set_type(type);
    return send(brel::ID_C2S_GetSeptMemberList, message);
}

int SenderWrapper::sendGetSeptTask() {
    brel::C2S_GetSeptTask message;
    return send(brel::ID_C2S_GetSeptTask, message);
}

int SenderWrapper::sendExecuteSeptTask(uint32_t id) {
    brel::C2S_ExecuteSeptTask message;
    message.set_id(id);
    return send(brel::ID_C2S_ExecuteSeptTask, message);
}

int SenderWrapper::sendGetResetSeptTaskPrice() {
    brel::C2S_GetResetSeptTaskPrice message;
    return send(brel::ID_C2S_GetResetSeptTaskPrice, message);
}

int SenderWrapper::sendResetSeptTask() {
    brel::C2S_ResetSeptTask message;
    const int sent = send(brel::ID_C2S_ResetSeptTask, message);
    if (sent) SeptTaskDataManager::getInstance()->setResetAsked(true);
    return sent;
}

int SenderWrapper::sendMemberResetSeptTask() {
    brel::C2S_MemberResetSeptTask message;
    return send(brel::ID_C2S_MemberResetSeptTask, message);
}

int SenderWrapper::sendUpLevel() {
    brel::C2S_UpLevel message;
    return send(brel::ID_C2S_UpLevel, message);
}

int SenderWrapper::sendGrantContribute(uint32_t master, uint32_t vice, uint32_t third, uint32_t fourth,
                                       uint32_t member) {
    brel::C2S_GrantContribute message;
    message.set_master(master);
    message.set_vice(vice);
    message.set_third(third);
    message.set_fourth(fourth);
    message.set_member(member);
    return send(brel::ID_C2S_GrantContribute, message);
}

int SenderWrapper::sendSetPosition(uint32_t id, uint32_t pos) {
    brel::C2S_SetPosition message;
    message.set_id(id);
    message.set_pos(pos);
    return send(brel::ID_C2S_SetPosition, message);
}

int SenderWrapper::sendChangeMaster(uint32_t id) {
    brel::C2S_ChangeMaster message;
    message.set_id(id);
    return send(brel::ID_C2S_ChangeMaster, message);
}

int SenderWrapper::sendDisband() {
    brel::C2S_Disband message;
    return send(brel::ID_C2S_Disband, message);
}

int SenderWrapper::sendSetNotify(const char* notify) {
    brel::C2S_SetNotify message;
    message.set_notify(notify);
    return send(brel::ID_C2S_SetNotify, message);
}

int SenderWrapper::sendDeleteMember(uint32_t id) {
    brel::C2S_DeleteMember message;
    message.set_id(id);
    return send(brel::ID_C2S_DeleteMember, message);
}

int SenderWrapper::sendGetNotify() {
    brel::C2S_GetNotify message;
    return send(brel::ID_C2S_GetNotify, message);
}

int SenderWrapper::sendResetPosition(uint32_t id) {
    brel::C2S_ResetPosition message;
    message.set_id(id);
    return send(brel::ID_C2S_ResetPosition, message);
}

int SenderWrapper::sendQuitSept() {
    brel::C2S_QuitSept message;
    return send(brel::ID_C2S_QuitSept, message);
}

int SenderWrapper::sendGetSeptEventList(uint32_t start_index, uint32_t end_index) {
    brel::C2S_GetSeptEventList message;
    message.set_start_index(start_index);
    message.set_end_index(end_index);
    return send(brel::ID_C2S_GetSeptEventList, message);
}

int SenderWrapper::sendGetCreateSeptColdDownTime() {
    brel::C2S_GetCreateSeptColdDownTime message;
    return send(brel::ID_C2S_GetCreateSeptColdDownTime, message);
}

int SenderWrapper::sendDonateGoldBlock(uint32_t item_id, uint32_t item_size) {
    brel::C2S_DonateGoldBlock message;
    message.set_item_id(item_id);
    message.set_item_size(item_size);
    return send(brel::ID_C2S_DonateGoldBlock, message);
}
