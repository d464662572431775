#include "MailSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int MailSenders::sendGetMail(const std::vector<uint32_t>& id) {
    brel::C2S_GetMail message;
    for (uint32_t value : id) message.add_id(value);
    return SenderWrapper::getInstance()->send(message);
}

int MailSenders::sendReadMail(const std::vector<uint32_t>& id) {
    brel::C2S_ReadMail message;
    for (uint32_t value : id) message.add_id(value);
    return SenderWrapper::getInstance()->send(message);
}

int MailSenders::sendProcessMail(uint32_t id) {
    brel::C2S_ProcessMail message;
    message.set_id(id);
    return SenderWrapper::getInstance()->send(message);
}
