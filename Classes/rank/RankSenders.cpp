#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of RankReceivers.cpp read.

int SenderWrapper::sendGetSeptSort() {
    brel::C2S_GetSeptSort message;
    return send(brel::ID_C2S_GetSeptSort, message);
}

int SenderWrapper::sendRoleLevelRankSort() {
    brel::C2S_RoleLevelRankSort message;
    return send(brel::ID_C2S_RoleLevelRankSort, message);
}
