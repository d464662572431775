#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of rank/RankReceivers.cpp read, asked for
// by another feature (the cost ranking dialog), so kept below the features.

int SenderWrapper::sendCostSortList() {
    brel::C2S_CostSortList message;
    return send(brel::ID_C2S_CostSortList, message);
}
