#include "HandbookReceivers.h"

#include <vector>

#include "GameHandler.h"
#include "HandBookDataManager.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"

namespace GameHandler {

// The ids are stored whatever the result says.
void recvGetHandbook(const char* body, int length) {
    brel::S2C_GetHandbook message;
    if (!parse(body, length, message)) return;
    HandBookDataManager::getInstance()->setCollectedIds(
        std::vector<int>(message.handbook_info_id().begin(), message.handbook_info_id().end()));
    Payloads::post<kHandbookChanged>(engine::CCArray::create());
}

// A newly collected entry: the next full list carries it.
void recvAddHandbook(const char*, int) {}

}  // namespace GameHandler

void registerHandbookReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetHandbook, &GameHandler::recvGetHandbook},
        {brel::ID_S2C_AddHandbook, &GameHandler::recvAddHandbook},
    });
}
