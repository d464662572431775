#include "RankActivityReceivers.h"

#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "RankingActivityModel.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace GameHandler {

void recvGetRankActivity(const char* body, int length) {
    brel::S2C_GetRankActivity message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    RankingActivityModel::getInstance()->updateActivityList(message);
    Payloads::post<kRankActivitiesListed>();
}

// The claim's page waits for this answer, so a body cut short is announced with the result as
// far as it was read.
void recvReceiveRankActivityAward(const char* body, int length) {
    brel::S2C_ReceiveRankActivityAward message;
    if (parse(body, length, message) && succeeded(int(message.ret())))
        RankingActivityModel::getInstance()->onReceiveAward(message);
    Payloads::post<kRankActivityAwardReceived>(engine::CCInteger::create(int(message.ret())));
}

}  // namespace GameHandler

void registerRankActivityReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetRankActivity, &GameHandler::recvGetRankActivity},
        {brel::ID_S2C_ReceiveRankActivityAward, &GameHandler::recvReceiveRankActivityAward},
    });
}
