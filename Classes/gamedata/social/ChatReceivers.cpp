#include "ChatReceivers.h"

#include "ChatModel.h"
#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace GameHandler {

// The page shows the result itself.
void recvChat_Request(const char* body, int length) {
    brel::S2C_Chat_Request message;
    if (!parse(body, length, message)) return;
    Payloads::post<kChatAnswered>(engine::CCInteger::create(int(message.ret())));
}

void recvChat(const char* body, int length) {
    brel::S2C_Chat message;
    if (!parse(body, length, message)) return;
    engine::CCString* line = ChatModel::getInstance()->addChat(message);
    Payloads::post<kChatArrived>(engine::CCInteger::create(int(message.type())), line);
}

}  // namespace GameHandler

void registerChatReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_Chat_Request, &GameHandler::recvChat_Request},
        {brel::ID_S2C_Chat, &GameHandler::recvChat},
    });
}
