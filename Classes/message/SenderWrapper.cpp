#include "SenderWrapper.h"

#include "MessageDispatcher.h"
#include "brel.pb.h"

SenderWrapper* SenderWrapper::getInstance() {
    static SenderWrapper* instance = new SenderWrapper();
    return instance;
}

SenderWrapper::SenderWrapper() { GOOGLE_PROTOBUF_VERIFY_VERSION; }

int SenderWrapper::sendFrame(uint32_t commandId, const google::protobuf::Message& message) {
    header[1] = commandId;
    return MessageDispatcher::getInstance()->sendMessage(header[0], header[1], header[2], header[3], &message);
}
