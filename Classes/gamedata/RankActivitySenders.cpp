#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/RankActivityReceivers.cpp read.

int SenderWrapper::sendGetRankActivity() {
    brel::C2S_GetRankActivity message;
    return send(brel::ID_C2S_GetRankActivity, message);
}

int SenderWrapper::sendReceiveRankActivityAward(uint32_t id, uint32_t branch_id) {
    brel::C2S_ReceiveRankActivityAward message;
    message.set_id(id);
    message.set_branch_id(branch_id);
    return send(brel::ID_C2S_ReceiveRankActivityAward, message);
}
