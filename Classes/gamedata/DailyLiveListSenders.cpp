#include "DailyLiveListSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int DailyLiveListSenders::sendGetDailyLive() {
    brel::C2S_GetDailyLive message;
    return SenderWrapper::getInstance()->send(message);
}
