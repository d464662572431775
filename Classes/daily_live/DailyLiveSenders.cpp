#include "DailyLiveSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int DailyLiveSenders::sendGetDailyLiveAward(uint32_t daily_award_id) {
    brel::C2S_GetDailyLiveAward message;
    message.set_daily_award_id(daily_award_id);
    return SenderWrapper::getInstance()->send(message);
}
