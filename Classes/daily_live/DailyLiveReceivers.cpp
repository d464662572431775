#include "DailyLiveReceivers.h"

#include "DailyLiveDataManager.h"
#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "brel.pb.h"

namespace GameHandler {

void recvGetDailyLive(const char* body, int length) {
    brel::S2C_GetDailyLive message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    DailyLiveDataManager::getInstance()->initWithMessage(message);
}

// The dialog reports a failed claim itself.
void recvGetDailyLiveAward(const char* body, int length) {
    brel::S2C_GetDailyLiveAward message;
    if (!parse(body, length, message)) return;
    DailyLiveDataManager::getInstance()->applyAwardResult(message);
}

}  // namespace GameHandler

void registerDailyLiveReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetDailyLive, &GameHandler::recvGetDailyLive},
        {brel::ID_S2C_GetDailyLiveAward, &GameHandler::recvGetDailyLiveAward},
    });
}
