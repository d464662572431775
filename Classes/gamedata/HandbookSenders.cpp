#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/HandbookReceivers.cpp read.

int SenderWrapper::sendGetHandbook() {
    brel::C2S_GetHandbook message;
    return send(brel::ID_C2S_GetHandbook, message);
}
