#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/MailReceivers.cpp read.

int SenderWrapper::sendGetMail(const std::vector<uint32_t>& id) {
    brel::C2S_GetMail message;
    for (uint32_t value : id) message.add_id(value);
    return send(brel::ID_C2S_GetMail, message);
}

int SenderWrapper::sendReadMail(const std::vector<uint32_t>& id) {
    brel::C2S_ReadMail message;
    for (uint32_t value : id) message.add_id(value);
    return send(brel::ID_C2S_ReadMail, message);
}

int SenderWrapper::sendProcessMail(uint32_t id) {
    brel::C2S_ProcessMail message;
    message.set_id(id);
    return send(brel::ID_C2S_ProcessMail, message);
}
