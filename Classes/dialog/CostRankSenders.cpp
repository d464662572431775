#include "CostRankSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int CostRankSenders::sendCostSortList() {
    brel::C2S_CostSortList message;
    return SenderWrapper::getInstance()->send(message);
}
