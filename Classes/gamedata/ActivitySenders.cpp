#include "ActivitySenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int ActivitySenders::sendFinishActivity(uint32_t activity_info_id) {
    brel::C2S_FinishActivity message;
    message.set_activity_info_id(activity_info_id);
    return SenderWrapper::getInstance()->send(message);
}

int ActivitySenders::sendGetActivityFlags() {
    brel::C2S_GetActivityFlags message;
    return SenderWrapper::getInstance()->send(message);
}

int ActivitySenders::sendGetActivityNotify() {
    brel::C2S_GetActivityNotify message;
    return SenderWrapper::getInstance()->send(message);
}

int ActivitySenders::sendGetTurnTableInfo(uint32_t type) {
    brel::C2S_GetTurnTableInfo message;
    message.set_type(type);
    return SenderWrapper::getInstance()->send(message);
}
