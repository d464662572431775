#include "NoticePadReceivers.h"

#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NoticePadModel.h"
#include "brel.pb.h"

namespace GameHandler {

void recvGetNoticePad(const char* body, int length) {
    brel::S2C_GetNoticePad message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    NoticePadModel::getInstance()->initWithMessage(message);
}

}  // namespace GameHandler

void registerNoticePadReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({{brel::ID_S2C_GetNoticePad, &GameHandler::recvGetNoticePad}});
}
