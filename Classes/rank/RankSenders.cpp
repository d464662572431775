#include "RankSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int RankSenders::sendGetSeptSort() {
    brel::C2S_GetSeptSort message;
    return SenderWrapper::getInstance()->send(brel::ID_C2S_GetSeptSort, message);
}

int RankSenders::sendRoleLevelRankSort() {
    brel::C2S_RoleLevelRankSort message;
    return SenderWrapper::getInstance()->send(brel::ID_C2S_RoleLevelRankSort, message);
}
