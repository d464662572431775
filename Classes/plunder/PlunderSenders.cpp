#include "PlunderSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int PlunderSenders::sendGetChallengeRole(uint32_t begin_index, uint32_t end_index) {
    brel::C2S_GetChallengeRole message;
    message.set_begin_index(begin_index);
    message.set_end_index(end_index);
    return SenderWrapper::getInstance()->send(message);
}

int PlunderSenders::sendSearchChallengeRole(const char* name) {
    brel::C2S_SearchChallengeRole message;
    message.set_name(name);
    return SenderWrapper::getInstance()->send(message);
}

int PlunderSenders::sendGetEnemyRole(uint32_t begin_index, uint32_t end_index) {
    brel::C2S_GetEnemyRole message;
    message.set_begin_index(begin_index);
    message.set_end_index(end_index);
    return SenderWrapper::getInstance()->send(message);
}
