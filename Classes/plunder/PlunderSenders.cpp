#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of PlunderReceivers.cpp read.

int SenderWrapper::sendGetChallengeRole(uint32_t begin_index, uint32_t end_index) {
    brel::C2S_GetChallengeRole message;
    message.set_begin_index(begin_index);
    message.set_end_index(end_index);
    return send(brel::ID_C2S_GetChallengeRole, message);
}

int SenderWrapper::sendSearchChallengeRole(const char* name) {
    brel::C2S_SearchChallengeRole message;
    message.set_name(name);
    return send(brel::ID_C2S_SearchChallengeRole, message);
}

int SenderWrapper::sendGetEnemyRole(uint32_t begin_index, uint32_t end_index) {
    brel::C2S_GetEnemyRole message;
    message.set_begin_index(begin_index);
    message.set_end_index(end_index);
    return send(brel::ID_C2S_GetEnemyRole, message);
}
