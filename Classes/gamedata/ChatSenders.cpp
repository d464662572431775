#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/ChatReceivers.cpp read.

int SenderWrapper::sendChat_Request(uint32_t type, const std::string& content, const char* reciver) {
    brel::C2S_Chat_Request message;
    message.set_type(type);
    message.set_content(content);
    if (reciver) message.set_reciver(reciver);
    return send(brel::ID_C2S_Chat_Request, message);
}
