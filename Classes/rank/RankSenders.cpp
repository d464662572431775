#include "RankSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int RankSenders::sendGetSeptSort() {
    brel::C2S_GetSeptSort message;
    return SenderWrapper::getInstance()->send(message);
}

int RankSenders::sendRoleLevelRankSort() {
    brel::C2S_RoleLevelRankSort message;
    return SenderWrapper::getInstance()->send(message);
}
