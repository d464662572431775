#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/ActivityReceivers.cpp read.

int SenderWrapper::sendFinishActivity(uint32_t activity_info_id) {
    brel::C2S_FinishActivity message;
    message.set_activity_info_id(activity_info_id);
    return send(brel::ID_C2S_FinishActivity, message);
}

int SenderWrapper::sendGetActivityFlags() {
    brel::C2S_GetActivityFlags message;
    return send(brel::ID_C2S_GetActivityFlags, message);
}

int SenderWrapper::sendGetActivityNotify() {
    brel::C2S_GetActivityNotify message;
    return send(brel::ID_C2S_GetActivityNotify, message);
}
