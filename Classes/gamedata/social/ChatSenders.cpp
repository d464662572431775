#include "ChatSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int ChatSenders::sendChat_Request(uint32_t type, const std::string& content, const char* reciver) {
    brel::C2S_Chat_Request message;
    message.set_type(type);
    message.set_content(content);
    if (reciver) message.set_reciver(reciver);
    return SenderWrapper::getInstance()->send(message);
}
