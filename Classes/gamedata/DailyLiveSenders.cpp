#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of daily_live/DailyLiveReceivers.cpp read.

int SenderWrapper::sendGetDailyLive() {
    brel::C2S_GetDailyLive message;
    return send(brel::ID_C2S_GetDailyLive, message);
}

int SenderWrapper::sendGetDailyLiveAward(uint32_t daily_award_id) {
    brel::C2S_GetDailyLiveAward message;
    message.set_daily_award_id(daily_award_id);
    return send(brel::ID_C2S_GetDailyLiveAward, message);
}
