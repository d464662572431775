#include "RankActivitySenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int RankActivitySenders::sendGetRankActivity() {
    brel::C2S_GetRankActivity message;
    return SenderWrapper::getInstance()->send(message);
}

int RankActivitySenders::sendReceiveRankActivityAward(uint32_t id, uint32_t branch_id) {
    brel::C2S_ReceiveRankActivityAward message;
    message.set_id(id);
    message.set_branch_id(branch_id);
    return SenderWrapper::getInstance()->send(message);
}
