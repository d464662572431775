#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of daily_live/DailyLiveReceivers.cpp read,
// sent by the start-up burst of the game handler, so kept below the features.

int SenderWrapper::sendGetDailyLive() {
    brel::C2S_GetDailyLive message;
    return send(brel::ID_C2S_GetDailyLive, message);
}
