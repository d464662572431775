#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of DailyLiveReceivers.cpp read.

int SenderWrapper::sendGetDailyLiveAward(uint32_t daily_award_id) {
    brel::C2S_GetDailyLiveAward message;
    message.set_daily_award_id(daily_award_id);
    return send(brel::ID_C2S_GetDailyLiveAward, message);
}
