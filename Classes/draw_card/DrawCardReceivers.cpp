#include "DrawCardReceivers.h"

#include "DrawCardModel.h"
#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace GameHandler {

// The result is announced either way; a failure is shown first.
void recvGetDrawCardStatus(const char* body, int length) {
    brel::S2C_GetDrawCardStatus message;
    if (!parse(body, length, message)) return;
    if (succeeded(int(message.ret()))) DrawCardModel::getInstance()->setStatus(message);
    Payloads::post<kCardDrawStatusesApplied>(engine::CCInteger::create(int(message.ret())));
}

}  // namespace GameHandler

void registerDrawCardReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({{brel::ID_S2C_GetDrawCardStatus, &GameHandler::recvGetDrawCardStatus}});
}
